/*
 * Drives the client and a server peer in one process over a real socket, from connecting through
 * items and configuration to an action sent back. Both ends are pumped by one polling loop with a
 * manual clock, and the test waits on conditions that registered callbacks fulfil. Descriptors are
 * sent before the items that name their types.
 */
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Clock.h"
#include "game/config.pb.h"
#include "server/facade/ServerEvents.h"
#include "server/items/Item.h"
#include "tests/support/EngineTestFixture.h"
#include "peers/network/LoopbackPeer.h"
#include "peers/network/RsaKeyPair.h"

namespace VarkoTest {
namespace {

using namespace Varko::Client;
namespace Server = BrisenKovald::Server;
namespace Enums = BrisenKovald::Enums;
namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
using BrisenKovald::Network::Loopback::LoopbackPeer;
using BrisenKovald::Network::Loopback::RsaKeyPair;

class EnergyAspect : public AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(EnergyAspect, energy)
};

// The client over the real link, against our own server peer on 127.0.0.1, frame by frame.
class ServerClientLoopback : public ::testing::Test {
protected:
    // Both ends get the same settings, which carry the public half of the key pair the peer holds.
    ServerClientLoopback()
        : key(RsaKeyPair::Generate()),
          settings{key->PublicXml(), 0x5EC0DE01u, 0x0BADF00Du},
          peer(settings, key),
          client(settings, clock) {
        Engine::Log::SetEcho(false);
        peer.echo = false;
    }

    // One frame per step; the socket work runs on the platform's threads, so this waits in short
    // sleeps, for at least 5000 steps and at least a generous wall-clock bound, so a loaded machine
    // does not fail the test.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // With || a failing wait ends only when both limits are spent: at 10 ms a step, 5000 steps
        // take 50 seconds, so the loop runs on past the 30 second deadline.
        for (int i = 0; i < 5000 || std::chrono::steady_clock::now() < deadline; ++i) {
            peer.Poll();
            clock->Advance(0.001);
            client.Tick();
            // Flushing after the tick keeps the order of a real frame: what is flushed here is
            // executed by the next step's Tick.
            client.FlushCommandBuffer();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    LogRecorder log;
    // Declaration order matters: the settings need the key, the peer needs both, and the client is
    // built last and destroyed first.
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::shared_ptr<RsaKeyPair> key;
    BrisenKovald::Network::SessionSettings settings;
    LoopbackPeer peer;
    ServerClient client;
};

TEST_F(ServerClientLoopback, ConnectsMirrorsItemsDeliversConfigurationAndSendsActions) {
    // Doubles as a liveness flag: OnCreate sets it and OnRemove clears it, so it is null whenever
    // no energy aspect exists.
    EnergyAspect* energy = nullptr;
    client.RegisterActor<EnergyAspect>([&](ActorBuilder<EnergyAspect>& builder) {
        builder.OnCreate([&](EnergyAspect* aspect) { energy = aspect; });
        builder.OnRemove([&](EnergyAspect*) { energy = nullptr; });
    });
    // Negative means no configuration has arrived yet; the wait below tests for a value of zero or
    // more.
    double wokeUpInterval = -1;
    client.RegisterClientConfigHandler([&](const std::shared_ptr<const ClientConfig>& config) {
        wokeUpInterval = config->justWokeUpInterval;
    });
    int connected = 0;
    client.RegisterEventHandler([&](const Server::IServerEvent& event) {
        connected += std::holds_alternative<Server::ServerEvent_Connected>(event) ? 1 : 0;
    });

    client.PushCommand(Server::ServerCommand_Connect{"127.0.0.1", peer.Port()});
    ASSERT_TRUE(RunUntil([&] { return connected == 1; }));

    ItemsDesc::ClientItemDescriptorList descriptors;
    auto* desc = descriptors.add_descs();
    desc->set_type(3);
    desc->set_item_class(static_cast<std::int32_t>(Enums::ItemClass::energy));
    peer.Send(descriptors);
    MsgConfig::SharedConfig shared;
    // The client configuration travels as JSON text inside the shared message and reaches the
    // handler already parsed.
    shared.set_client_config(R"({"justWokeUpInterval": 2.5})");
    peer.Send(shared);
    Items::Initial initial;
    initial.mutable_items()->set_who(77);
    auto* record = initial.mutable_items()->add_changed();
    record->set_id(12);
    record->set_type(3);
    peer.Send(initial);
    ASSERT_TRUE(RunUntil([&] { return energy != nullptr && wokeUpInterval >= 0; }));
    EXPECT_DOUBLE_EQ(wokeUpInterval, 2.5);

    // Issued between two steps, so the next step flushes it and the one after that can send it.
    energy->ApplyAction(Enums::ActionChoice::Activate, 9);
    ASSERT_TRUE(RunUntil([&] { return !peer.received.empty(); }));
    const auto* action = dynamic_cast<const Items::ApplyAction*>(peer.received.at(0).get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->who(), 77);
    EXPECT_EQ(action->item(), 12);
    EXPECT_EQ(action->arg1(), 9);

    // Quitting: the link closes at once and every aspect is removed.
    client.DisconnectNow();
    // One more Tick runs before the checks, so removals dispatched by a frame have reached
    // OnRemove.
    client.Tick();
    EXPECT_EQ(energy, nullptr);
    EXPECT_EQ(client.AspectCount(), 0u);
}

}  // namespace
}  // namespace VarkoTest
