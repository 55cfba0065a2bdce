#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "server/facade/Server.h"
#include "server/items/ActionArgs.h"
#include "server/items/Item.h"
#include "tests/server/items/LogCapture.h"
#include "peers/network/LoopbackPeer.h"
#include "peers/network/RsaKeyPair.h"

namespace BrisenKovald::Server {
namespace {

namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using Network::Loopback::LoopbackPeer;
using Network::Loopback::RsaKeyPair;

// The facade over the real connection, against our own server peer on 127.0.0.1.
class ServerLoopbackTest : public testing::Test {
protected:
    ServerLoopbackTest()
        : key(RsaKeyPair::Generate()),
          settings{key->PublicXml(), 0x5EC0DE01u, 0x0BADF00Du},
          peer(settings, key),
          server(settings) {
        peer.echo = false;
    }

    // Steps peer and client until `done` holds, 1 ms of the manual clock per step; the socket work
    // runs on the platform's threads, so this waits in short sleeps, for at least 5000 steps and
    // at least a generous wall-clock bound, so a loaded machine does not fail the test.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int i = 0; i < 5000 || std::chrono::steady_clock::now() < deadline; ++i) {
            peer.Poll();
            now.monotonicSeconds += 0.001;
            now.wallTicks += 10'000;
            server.Tick(now);
            server.PollEvents(events);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    template <typename Event>
    int Count() const {
        int n = 0;
        for (const auto& event : events) n += std::holds_alternative<Event>(event) ? 1 : 0;
        return n;
    }

    LogCapture log;
    std::shared_ptr<RsaKeyPair> key;
    Network::SessionSettings settings;
    LoopbackPeer peer;
    Server server;
    std::vector<IServerEvent> events;
    Network::NetworkTime now{1000.0, 638'000'000'000'000'000};
};

TEST_F(ServerLoopbackTest, ConnectsMirrorsItemsSendsAndReportsDeclinedReconnect) {
    // The send waits behind the first connect and leaves once the session stands.
    server.SubmitCommand(ServerCommand_Connect{"127.0.0.1", peer.Port()});
    server.SubmitCommand(ServerCommand_SendMessage{
        std::make_shared<Items::ApplyAction>(ActionArgs().WithItemId(3).WithArg3(1LL << 40).ToMessage())});
    ASSERT_TRUE(RunUntil([&] { return Count<ServerEvent_Connected>() == 1 && !peer.received.empty(); }));
    const auto* action = dynamic_cast<const Items::ApplyAction*>(peer.received.at(0).get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->item(), 3);
    EXPECT_EQ(action->arg3(), 1LL << 40);

    ItemsDesc::ClientItemDescriptorList descriptors;
    auto* desc = descriptors.add_descs();
    desc->set_type(3);
    desc->set_item_class(static_cast<std::int32_t>(Enums::ItemClass::energy));
    peer.Send(descriptors);
    Items::Initial initial;
    initial.mutable_items()->set_who(77);
    auto* record = initial.mutable_items()->add_changed();
    record->set_id(12);
    record->set_type(3);
    record->set_num1(40);
    peer.Send(initial);
    ASSERT_TRUE(RunUntil([&] { return Count<ServerEvent_InitialItemsProcessed>() == 1; }));
    ASSERT_NE(server.FindItemOrNull(12), nullptr);
    EXPECT_EQ(server.FindItemOrNull(12)->Num1(), 40);
    EXPECT_EQ(server.FindItemOrNull(12)->Who(), 77);
    EXPECT_EQ(server.FindItemOrNull(12)->Clazz(), Enums::ItemClass::energy);

    // The server drops the socket and refuses the reconnect: the link is down, the items are gone.
    events.clear();
    peer.reconnectPolicy = LoopbackPeer::ReconnectPolicy::Decline;
    peer.DropNow();
    ASSERT_TRUE(RunUntil([&] { return Count<ServerEvent_Disconnected>() == 1; }));
    ASSERT_EQ(events.size(), 3u);
    ASSERT_TRUE(std::holds_alternative<ServerEvent_ConnectionError>(events[0]));
    EXPECT_EQ(std::get<ServerEvent_ConnectionError>(events[0]).code, Network::ConnectionErrorCode::ReonnectError);
    ASSERT_TRUE(std::holds_alternative<ServerEvent_ItemRemove>(events[1]));
    EXPECT_EQ(std::get<ServerEvent_ItemRemove>(events[1]).itemId, 12);
    EXPECT_EQ(server.ItemCount(), 0u);
    EXPECT_EQ(server.Status(), ConnectionStatus::Disconnected);
}

}  // namespace
}  // namespace BrisenKovald::Server
