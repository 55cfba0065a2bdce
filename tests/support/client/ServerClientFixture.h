#pragma once
// A server client over a scripted link and a manual clock, stepped frame by frame, with helpers
// that build the server's descriptor lists and item lists.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "server/protocol/Enums.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/client/ScriptedClientFixture.h"
#include "tests/support/client/ServerClientTestAccess.h"

namespace VarkoTest {

namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using BrisenKovald::Enums::ItemClass;

/// The log recorder and the manual clock of a client test without a scene.
class ClientClockTest : public ::testing::Test {
protected:
    LogRecorder log;
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
};

class ServerClientTest : public ScriptedClientFixture<ClientClockTest> {
protected:
    ServerClientTest() { Engine::Log::SetEcho(false); }

    /// One frame: the clock moves, the client ticks, then flushes.
    void Frame(double seconds = 1.0 / 30.0) {
        clock->Advance(seconds);
        client.Tick();
        client.FlushCommandBuffer();
    }
    void TakeServerMessages() override { Frame(); }

    /// Descriptors of `types`, each of its class.
    void Describe(std::initializer_list<std::pair<std::int32_t, ItemClass>> types) {
        auto list = std::make_shared<ItemsDesc::ClientItemDescriptorList>();
        for (const auto& [type, clazz] : types) {
            auto* desc = list->add_descs();
            desc->set_type(type);
            desc->set_item_class(static_cast<std::int32_t>(clazz));
        }
        script->Receive(list, Now());
    }

    /// The server deletes item `id`; a frame passes so the client takes it.
    void RemoveItem(std::int32_t id) {
        auto list = std::make_shared<Items::ItemList>();
        list->add_deleted(id);
        script->Receive(list, Now());
        Frame();
    }

    static Items::Item* AddRecord(Items::ItemList& list, std::int32_t id, std::int32_t type, std::int32_t num1 = 0) {
        auto* record = list.add_changed();
        record->set_id(id);
        record->set_type(type);
        record->set_num1(num1);
        return record;
    }

    static void AddNotify(Items::ItemList& list, std::int32_t type, std::int32_t item = 0) {
        auto* notify = list.add_notifies();
        notify->set_notification_type(type);
        notify->set_item(item);
    }

};

}  // namespace VarkoTest
