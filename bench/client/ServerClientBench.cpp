// Ticks of the server client over a scripted link: each iteration receives one item list that
// changes `range(0)` mirrored items (plus as many notifications) and dispatches it, so the cost per
// item covers the facade's store update, the event buffer and the aspect and actor hooks.

#include <memory>

#include <benchmark/benchmark.h>

#include "bench/support/CountingActor.h"
#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "server/facade/Server.h"
#include "server/items/Item.h"
#include "tests/server/facade/FakeConnection.h"

namespace {

using namespace Varko::Client;
namespace Server = BrisenKovald::Server;
namespace Enums = BrisenKovald::Enums;
namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;

using VarkoBench::CountingActor;

void BM_TickDispatchesItemList(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    const int count = static_cast<int>(state.range(0));
    auto clock = std::make_shared<Engine::ManualClock>();
    auto script = std::make_shared<Server::FakeConnection::Script>();
    ServerClient client(std::make_unique<Server::Server>(std::make_unique<Server::FakeConnection>(script)), clock);
    CountingActor actor;
    client.RegisterActor(&actor);
    int notified = 0;
    client.RegisterNotificationHandler([&](Enums::NotificationType, const ServerClient::ItemNotify&) { ++notified; });

    client.PushCommand(Server::ServerCommand_Connect{"bench", 1});
    client.FlushCommandBuffer();
    script->Establish();
    client.Tick();
    auto descriptors = std::make_shared<ItemsDesc::ClientItemDescriptorList>();
    auto* desc = descriptors->add_descs();
    desc->set_type(5);
    desc->set_item_class(static_cast<std::int32_t>(Enums::ItemClass::bandit));
    script->Receive(descriptors, {});
    Items::ItemList list;
    for (int i = 1; i <= count; ++i) {
        auto* record = list.add_changed();
        record->set_id(i);
        record->set_type(5);
        record->set_num1(i);
        list.add_notifies()->set_notification_type(4);
    }
    auto initial = std::make_shared<Items::Initial>();
    *initial->mutable_items() = list;
    script->Receive(initial, {});
    client.Tick();

    for (auto _ : state) {
        state.PauseTiming();
        script->Receive(std::make_shared<Items::ItemList>(list), {});  // the facade consumes the list
        state.ResumeTiming();
        clock->Advance(1.0 / 30.0);
        client.Tick();
    }
    benchmark::DoNotOptimize(actor.sum);
    benchmark::DoNotOptimize(notified);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TickDispatchesItemList)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
