// The initial list of 40 locations × 10 buildings through the server client into the location
// and building managers (and the gift manager's refresh at the end of the list): time and heap
// allocations per item. Each iteration starts from a fresh client and managers, so the cost is the
// first sight of every item: aspect creation, the level-table parse, the per-location timer and
// the managers' maps. Log lines are made but not echoed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "assets/bundles/BundleManager.h"
#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/storage/StoredSettings.h"
#include "locations/model/FieldGiftManager.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/ILocationPopUps.h"
#include "locations/model/LocationManager.h"
#include "peers/items/StateFlags.h"
#include "server/facade/Server.h"
#include "services/storage/MemoryStorage.h"
#include "tests/server/facade/FakeConnection.h"

namespace {

namespace Server = BrisenKovald::Server;
namespace Enums = BrisenKovald::Enums;
namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using BrisenKovald::Peers::StateFlags;

constexpr int kLocations = 40;
constexpr int kBuildings = 10;
// Each location contributes its own record plus its 10 buildings, so 40 * 11 = 440 records. Both
// per-item counters divide by this, so it has to match the number of records MakeInitial adds.
constexpr int kItems = kLocations * (kBuildings + 1);

// Every override is empty, so a pop-up request from the location manager adds no work to the
// measured tick.
class NoPopUps final : public Varko::Locations::ILocationPopUps {
public:
    void ShowAutocollectVipLocationBonusPopup(const std::vector<Varko::Locations::LocationReward>&,
                                              const std::vector<Server::ItemOrBonus>&) override {}
    void ShowNoLocationShieldsPopUp() override {}
    void ShowWaitForEndShieldsPopUp() override {}
    void ShowActivateLocationShieldsPopUp() override {}
};

// Ids run on across both record types, with each location directly ahead of its buildings:
// location 0 has id 1 and its buildings 2 to 11, location 1 has id 12, and the last building has
// id 440.
std::shared_ptr<Items::Initial> MakeInitial() {
    auto initial = std::make_shared<Items::Initial>();
    Items::ItemList& list = *initial->mutable_items();
    list.set_game_time(1'000'000);
    std::int32_t id = 1;
    for (int location = 0; location < kLocations; ++location) {
        auto* record = list.add_changed();
        record->set_id(id++);
        record->set_type(static_cast<std::int32_t>(Enums::ItemType::fieldLocation));
        record->set_num1(location);
        // Locations 0 to 19 are active and 20 to 39 are not, so the list holds both states in
        // equal number.
        record->set_state(StateFlags{.active = location < kLocations / 2}.State());
        auto* timeTo = record->add_long_();
        timeTo->set_id("timeTo");
        // Later than the list's game time of 1,000,000, so the time still lies ahead when the list
        // arrives.
        timeTo->set_value(2'000'000);
        for (int building = 0; building < kBuildings; ++building) {
            auto* item = list.add_changed();
            item->set_id(id++);
            item->set_type(static_cast<std::int32_t>(Enums::ItemType::fieldItem));
            item->set_num1(location);
            item->set_num2(1);
            item->set_name("3100;2000;5210;41");
            auto* position = item->add_num();
            position->set_id("position");
            // Positions 0 to 9 repeat in every location; only together with num1 do they tell
            // buildings apart.
            position->set_value(building);
        }
    }
    return initial;
}

void BM_InitialLocationsAndBuildings(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    auto descriptors = std::make_shared<ItemsDesc::ClientItemDescriptorList>();
    for (const auto& [type, clazz] : {std::pair{Enums::ItemType::fieldLocation, Enums::ItemClass::fieldLocation},
                                      std::pair{Enums::ItemType::fieldItem, Enums::ItemClass::fieldItem}}) {
        auto* desc = descriptors->add_descs();
        desc->set_type(static_cast<std::int32_t>(type));
        desc->set_item_class(static_cast<std::int32_t>(clazz));
        StateFlags::Describe(*desc);
    }
    // Built once; every iteration receives its own copy.
    const auto initial = MakeInitial();
    Engine::StoredSettings settings;
    Varko::Framework::Bundles::BundlePlatform platform;
    platform.cachePath = std::filesystem::temp_directory_path() / "varko-bench-locations";
    platform.settings = &settings;
    platform.pixelScale = [] { return 2.0F; };
    // Declared outside the loop, as are the storage, the pop-ups and the clock: whatever state
    // these hold carries over from one iteration to the next. It is declared after the settings,
    // whose address the platform holds, and so is destroyed before them.
    Varko::Framework::Bundles::BundleManager bundles({}, {}, platform);
    Varko::Services::MemoryStorage storage;
    NoPopUps popUps;
    // Nothing here advances this clock, so no iteration sees time pass on it.
    auto clock = std::make_shared<Engine::ManualClock>();

    std::uint64_t allocations = 0;
    std::int64_t cards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Shared with the connection, which the server takes over; through it the benchmark can
        // still feed in events.
        auto script = std::make_shared<Server::FakeConnection::Script>();
        auto client = std::make_unique<Varko::Client::ServerClient>(
            std::make_unique<Server::Server>(std::make_unique<Server::FakeConnection>(script)), clock);
        auto locations = std::make_unique<Varko::Locations::LocationManager>(storage, *client, popUps, bundles);
        auto buildings = std::make_unique<Varko::Locations::FieldItemManager>(*client, *locations);
        auto gifts = std::make_unique<Varko::Locations::FieldGiftManager>(*client, *buildings, *locations);
        client->PushCommand(Server::ServerCommand_Connect{"bench", 1});
        client->FlushCommandBuffer();
        script->Establish();
        client->Tick();
        // The descriptors get a tick of their own, before the items whose types they describe,
        // which leaves only the list for the timed tick.
        script->Receive(descriptors, {});
        client->Tick();
        // Copied while timing is paused and before the allocation count is read, so the copy
        // enters neither figure.
        script->Receive(std::make_shared<Items::Initial>(*initial), {});
        const std::uint64_t before = VarkoBench::AllocationCount();
        state.ResumeTiming();

        client->Tick();
        cards += buildings->GetNumberOfAllCards();

        state.PauseTiming();
        allocations += VarkoBench::AllocationCount() - before;
        // Reverse order of construction: the gift manager was given references to the other two
        // managers, and all three to the client.
        gifts.reset();
        buildings.reset();
        locations.reset();
        client.reset();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(cards);
    state.SetItemsProcessed(state.iterations() * kItems);
    // The rate is inverted into seconds per item: an iteration of 4.4 ms gives 4.4 ms / 440 = 10
    // µs.
    state.counters["time_per_item"] =
        benchmark::Counter(kItems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // The allocations are summed over all iterations, so the divisor is too: 44,000 in 10
    // iterations gives 44,000 / 4,400 = 10 per item.
    state.counters["allocs_per_item"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations() * kItems));
}
BENCHMARK(BM_InitialLocationsAndBuildings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
