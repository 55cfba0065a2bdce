// One tick of the server client that dispatches an item list of 1,000 changed records: the
// player's resources and tools, timed bonuses and hints through the real actors (the player's
// data, the bonus holder, the hint manager), and the same list through the bare item mirror (one
// counting actor). `per_record` is the time per record.

#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/CountingActor.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/counters/Counters.h"
#include "core/features/IFieldItemManager.h"
#include "core/features/IShuffleController.h"
#include "core/features/IVarkoBoxController.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "core/timers/Timers.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "progression/player/PlayerData.h"
#include "progression/tutorial/HintManager.h"
#include "server/facade/Server.h"
#include "server/items/Item.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "tests/server/facade/FakeConnection.h"

namespace {

using namespace Varko::Client;
namespace Server = BrisenKovald::Server;
namespace Enums = BrisenKovald::Enums;
namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using Enums::ItemClass;
using Enums::ItemType;

// Both benchmarks divide by this count, so their per_record figures compare directly. Spread over
// eight kinds it gives 125 records of each.
constexpr int kRecords = 1000;

// This and the next two interfaces answer with constants, so PlayerData can be built without the
// features behind them and their cost stays out of the measured tick.
struct NoFieldItems final : Varko::Features::IFieldItemManager {
    [[nodiscard]] std::int64_t GetNumberOfAllCards() const override { return 0; }
};
struct NoShuffle final : Varko::Features::IShuffleController {
    [[nodiscard]] std::int32_t StockedChips1() const override { return 0; }
    [[nodiscard]] std::int32_t StockedChips2() const override { return 0; }
    [[nodiscard]] std::int32_t StockedChips3() const override { return 0; }
    [[nodiscard]] bool IsFeatureAvailable() const override { return false; }
};
struct NoBoxes final : Varko::Features::IVarkoBoxController {
    [[nodiscard]] std::int32_t AvailableBoxCount() const override { return 0; }
};

/// The types of the records, in turn: four resources, a tool, a coin bonus and two hints.
struct Kind {
    ItemType type;
    // The class is not written to the record: Start sends it in the type's descriptor. Building
    // the records uses it only to choose num1.
    ItemClass clazz;
};
constexpr Kind kKinds[] = {{ItemType::coins, ItemClass::coins},
                           {ItemType::energy, ItemClass::energy},
                           {ItemType::shield, ItemClass::shield},
                           {ItemType::diamonds, ItemClass::diamonds},
                           {ItemType::toolRepair, ItemClass::toolRepair},
                           {ItemType::bonusBanditCoinsFactor, ItemClass::bonus},
                           {ItemType::hintNoAds, ItemClass::hint},
                           {ItemType::hintJackpot, ItemClass::hint}};

using VarkoBench::CountingActor;

/// A connected client over the scripted link; `Start` mirrors `kRecords` items, after the actors
/// have registered.
struct Fixture {
    // The connect command is queued and flushed before the script establishes the link, and the
    // tick after that lets the client process the result. The list is only built here; none of it
    // is sent until Start.
    explicit Fixture(bool bare) : bare(bare) {
        Engine::Log::SetEcho(false);
        client.PushCommand(Server::ServerCommand_Connect{"bench", 1});
        client.FlushCommandBuffer();
        script->Establish();
        client.Tick();
        // Ids start at 1 and are unique, so the list holds 1,000 separate items. The remainder
        // picks the kind: record 1 is energy, record 5 the coin bonus with num1 2 and num3 5,
        // record 8 coins with num1 8.
        for (int i = 1; i <= kRecords; ++i) {
            const Kind& kind = kKinds[static_cast<std::size_t>(i) % std::size(kKinds)];
            auto* record = list.add_changed();
            record->set_id(i);
            record->set_type(static_cast<std::int32_t>(kind.type));
            record->set_num1(kind.clazz == ItemClass::bonus ? 2 : i);
            record->set_num2(1500);
            record->set_num3(i);
            auto* timeTo = record->add_long_();
            timeTo->set_id("timeTo");
            timeTo->set_value(60'000);
        }
    }

    void Start() {
        auto descriptors = std::make_shared<ItemsDesc::ClientItemDescriptorList>();
        for (const Kind& kind : kKinds) {
            auto* desc = descriptors->add_descs();
            desc->set_type(static_cast<std::int32_t>(kind.type));
            // The bare run describes all eight types with one class, while the records keep their
            // types and values, so both benchmarks dispatch an identical list.
            desc->set_item_class(static_cast<std::int32_t>(bare ? ItemClass::bandit : kind.clazz));
            auto* key = desc->add_customs();
            key->set_id("key");
            key->set_str(kind.type == ItemType::hintNoAds ? "noAds" : "jackpot");
        }
        // The descriptors go first because the items that follow carry only a type; its class and
        // key come from here.
        script->Receive(descriptors, {});
        auto initial = std::make_shared<Items::Initial>();
        *initial->mutable_items() = list;
        script->Receive(initial, {});
        client.Tick();
    }

    /// One tick dispatching the list again.
    void Tick(benchmark::State& state) {
        // Copying 1,000 records would otherwise count as dispatch time. Only the clock step and
        // the client's tick are timed.
        state.PauseTiming();
        script->Receive(std::make_shared<Items::ItemList>(list), {});  // the facade consumes the list
        state.ResumeTiming();
        clock->Advance(1.0 / 30.0);
        client.Tick();
    }

    bool bare;
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::shared_ptr<Server::FakeConnection::Script> script = std::make_shared<Server::FakeConnection::Script>();
    // The clock and script must stay declared above this member, whose initialiser uses both. The
    // fixture keeps its own shared pointer to the script, so it can still feed the connection once
    // the server owns it.
    ServerClient client{std::make_unique<Server::Server>(std::make_unique<Server::FakeConnection>(script)), clock};
    Items::ItemList list;
};

void BM_BareItemMirror(benchmark::State& state) {
    Fixture fixture(true);
    CountingActor actor;
    // Registering before Start has the actor in place for the initial list, whose delivery stays
    // outside the timed loop.
    fixture.client.RegisterActor(&actor);
    fixture.Start();
    for (auto _ : state) fixture.Tick(state);
    benchmark::DoNotOptimize(actor.sum);
    // If a tick took 500 microseconds, items_per_second would be 2,000,000 and per_record 500 ns:
    // the counter multiplies 1,000 by the iterations, divides by the time and inverts the result.
    state.SetItemsProcessed(state.iterations() * kRecords);
    // Seconds per record, shown with its unit prefix.
    state.counters["per_record"] =
        benchmark::Counter(kRecords, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareItemMirror)->Unit(benchmark::kMicrosecond);

/// The actors in the order the game context makes them.
struct PlayerActors {
    // Members are initialised in declaration order, whatever the order of this list, so a member
    // passed to another must be declared before it. Init runs in the body, after the bonuses,
    // jackpot and player have been constructed.
    explicit PlayerActors(ServerClient& client)
        : queue(counters),
          hints(),
          bonuses(client, timers),
          jackpot(client, nullptr, queue, nullptr, timers),
          player(counters, client, timers, jackpot, fieldItems, &shuffle, boxes) {
        hints.Init(client);
    }
    Varko::Core::Counters counters;
    Varko::Core::Timers timers;
    Varko::Core::ActionQueue queue;
    NoFieldItems fieldItems;
    NoShuffle shuffle;
    NoBoxes boxes;
    Varko::Tutorial::HintManager hints;
    Varko::Bonuses::BonusHolder bonuses;
    Varko::Jackpot::PersonalJackpot jackpot;
    Varko::Player::PlayerData player;
};

void BM_PlayerStateUpdates(benchmark::State& state) {
    Fixture fixture(false);
    // Declared after the fixture, the actors are destroyed before the client they refer to.
    PlayerActors actors(fixture.client);
    fixture.Start();
    for (auto _ : state) fixture.Tick(state);
    benchmark::DoNotOptimize(actors.player.Coins());
    state.SetItemsProcessed(state.iterations() * kRecords);
    // Seconds per record, shown with its unit prefix.
    state.counters["per_record"] =
        benchmark::Counter(kRecords, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayerStateUpdates)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
