#pragma once
// A view test over a server client on the scripted link and the test's clock: one `Frame` is one
// frame of the client (tick, queued actions, engine frame, flush), with the log-in's descriptors,
// item lists, shared configurations and the item actions sent.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/timers/Timers.h"
#include "engine/tween/Tween.h"
#include "game/config.pb.h"
#include "popups/context/GameLinks.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace VarkoTest {

class ScriptedClientTest : public WidgetTest {
protected:
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
    using ItemType = BrisenKovald::Enums::ItemType;
    using ItemClass = BrisenKovald::Enums::ItemClass;
    static constexpr std::int64_t kWho = 4242;

    ScriptedClientTest()
        : script(std::make_shared<BrisenKovald::Server::FakeConnection::Script>()),
          client(std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
                 clock) {
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
    }
    ~ScriptedClientTest() override {
        // The scene's views go before the models they follow (members of the derived fixtures).
        Engine::TweenManager::Default().KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
        player.reset();
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
    }

    /// One frame: the client ticks, the queued actions get their chance, the engine runs its
    /// frame, the frame's commands are flushed.
    void Frame(double seconds = 1.0 / 30.0) {
        clock->Advance(seconds);
        client.Tick();
        queue.Bump();
        player->RunFrame();
        client.FlushCommandBuffer();
    }
    void Frames(int count, double seconds = 1.0 / 30.0) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    /// Frames until `seconds` have passed.
    void Wait(double seconds) { Frames(static_cast<int>(seconds * 30.0) + 1); }

    [[nodiscard]] BrisenKovald::Server::LocalTime Now() const {
        return BrisenKovald::Server::FromWallTicks(clock->UtcTicks() + clock->LocalOffsetTicks());
    }

    /// Connected, with the descriptors of `types` and the initial list holding `initial`.
    void Start(std::initializer_list<TypeDescriptor> types, const std::function<void(ItemList&)>& initial = {}) {
        client.PushCommand(BrisenKovald::Server::ServerCommand_Connect{"game.example", 7000});
        client.FlushCommandBuffer();
        script->Establish();
        Frame();
        script->Receive(Descriptors(types), Now());
        auto message = std::make_shared<com::brisenkovald::core::protocol::MsgItems::Initial>();
        message->mutable_items()->set_who(kWho);
        message->mutable_items()->set_game_time(1'000'000);
        if (initial) initial(*message->mutable_items());
        script->Receive(message, Now());
        Frame();
    }

    void Send(const std::function<void(ItemList&)>& fill) {
        auto list = std::make_shared<ItemList>();
        list->set_who(kWho);
        fill(*list);
        script->Receive(list, Now());
        Frame();
    }

    void SendShared(const std::function<void(com::brisenkovald::game::protocol::MsgConfig::SharedConfig&)>& fill) {
        auto config = std::make_shared<com::brisenkovald::game::protocol::MsgConfig::SharedConfig>();
        config->set_client_config("{}");
        fill(*config);
        script->Receive(config, Now());
        Frame();
    }

    struct SentAction {
        std::int32_t item;
        std::int32_t choice;
        std::int32_t arg1;
        bool operator==(const SentAction&) const = default;
    };
    /// The item actions written to the link so far (queued ones need two more frames).
    [[nodiscard]] std::vector<SentAction> SentActions() {
        Frames(2);
        std::vector<SentAction> actions;
        for (const auto& message : script->sent) {
            if (const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get())) {
                actions.push_back({action->item(), action->choice(), action->arg1()});
            }
        }
        return actions;
    }

    [[nodiscard]] bool Logged(const std::string& part) const {
        for (const auto& entry : log.entries) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script;
    Varko::Client::ServerClient client;
    Varko::Core::Timers timers;
    Varko::Core::ActionQueue queue{context.counters};
};

}  // namespace VarkoTest
