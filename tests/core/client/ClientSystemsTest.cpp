/*
 * Runs a client on a scripted connection through whole engine frames and checks when its commands
 * reach the link. The tick system executes what the previous frame handed over and dispatches
 * received items, and the flush system hands over the commands gathered since. A command therefore
 * takes effect one frame after it was issued.
 */
#include <memory>

#include <gtest/gtest.h>

#include "core/client/ClientFlushSystem.h"
#include "core/client/ClientTickSystem.h"
#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/ecs/World.h"
#include "server/facade/Server.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest {
namespace {

using namespace Varko::Client;
namespace Server = BrisenKovald::Server;
namespace Enums = BrisenKovald::Enums;
namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;

class ClientSystems : public EngineTest {
protected:
    // The test and the fake connection share one script, so input can be fed and output read after
    // the connection has moved into the client.
    ClientSystems()
        : script(std::make_shared<Server::FakeConnection::Script>()),
          client(std::make_unique<Server::Server>(std::make_unique<Server::FakeConnection>(script)), clock) {
        world.AddSystem<ClientTickSystem>([this] { return &client; });
        world.AddSystem<ClientFlushSystem>([this] { return &client; });
        world.AttachToPlayer(*player);
    }
    // Detaches in the destructor body, while the world and the client its systems point to are
    // both still alive.
    ~ClientSystems() override { world.DetachFromPlayer(); }

    std::shared_ptr<Server::FakeConnection::Script> script;
    ServerClient client;
    Engine::World world;
};

TEST_F(ClientSystems, ActionAppliedDuringAFrameLeavesAtTheNextFramesTick) {
    client.PushCommand(Server::ServerCommand_Connect{"game.example", 7000});
    Step();  // flushed at the end of this frame
    EXPECT_TRUE(script->connects.empty());
    script->Establish();
    Step();  // executed by this frame's tick
    ASSERT_EQ(script->connects.size(), 1u);

    auto descriptors = std::make_shared<ItemsDesc::ClientItemDescriptorList>();
    auto* desc = descriptors->add_descs();
    desc->set_type(5);
    desc->set_item_class(static_cast<std::int32_t>(Enums::ItemClass::bandit));
    script->Receive(descriptors, {});
    // No actor is registered here, so item 3 gets a fallback aspect; ApplyAction comes from the
    // base and works all the same.
    auto initial = std::make_shared<Items::Initial>();
    auto* record = initial->mutable_items()->add_changed();
    record->set_id(3);
    record->set_type(5);
    script->Receive(initial, {});
    Step();
    ASSERT_NE(client.FindAspectOrNull(3), nullptr) << "the tick system dispatched the item list";

    // A feature applies an action from a component update, in the middle of the frame.
    bool applied = false;
    const auto id = player->AddStageCallback(Engine::FrameStage::Update, [&] {
        if (applied) return;
        applied = true;
        client.FindAspectOrNull(3)->ApplyAction(Enums::ActionChoice::Activate, 2);
    });
    Step();
    // The callback captures locals by reference, so it is removed before they go out of scope.
    player->RemoveStageCallback(id);
    EXPECT_TRUE(script->sent.empty());
    EXPECT_TRUE(client.PendingCommands().empty()) << "the flush system handed it over";
    Step();
    ASSERT_EQ(script->sent.size(), 1u);
    EXPECT_EQ(dynamic_cast<const Items::ApplyAction&>(*script->sent[0]).arg1(), 2);
}

}  // namespace
}  // namespace VarkoTest
