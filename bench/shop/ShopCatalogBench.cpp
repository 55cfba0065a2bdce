// Rebuilding the shop catalogue from one catalogue message and merging the store's product data:
// time and heap allocations per rebuild and per lot.
//
// The catalogue is rebuilt exactly as the shop service does on every catalogue message: emptied,
// one lot made and filed per message lot, then merged with the store's data (a look-up that
// answers every product, as an initialised store does).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/Log.h"
#include "game/shop.pb.h"
#include "server/protocol/Enums.h"
#include "services/payments/ProductData.h"
#include "shop/catalog/ShopCatalog.h"

namespace {

namespace MsgShop = com::brisenkovald::game::protocol::MsgShop;
using BrisenKovald::Enums::ItemType;
using Varko::Shop::Catalog::ShopCatalog;
using Varko::Shop::Catalog::ShopLot;

constexpr int kLots = 500;

// Ten groups of fifty lots: store lots (two per product), in-game lots and both-priced lots, each
// with three content entries and a few tags, as a large live catalogue looks.
MsgShop::Shop MakeCatalog() {
    MsgShop::Shop shop;
    for (int i = 0; i < kLots; ++i) {
        MsgShop::ShopLot& lot = *shop.add_lot();
        lot.set_id("lot_" + std::to_string(i));
        lot.set_group("group_" + std::to_string(i % 10));
        if (i % 3 != 1) lot.set_store_lot_id("com.example.product_" + std::to_string(i / 2));
        if (i % 3 != 0) {
            lot.mutable_in_game_price()->set_packed_type(static_cast<std::int32_t>(ItemType::diamonds));
            lot.mutable_in_game_price()->set_num(10 + i);
        }
        for (const ItemType type : {ItemType::coins, ItemType::energy}) {
            auto* item = lot.add_content()->mutable_item();
            item->set_packed_type(static_cast<std::int32_t>(type));
            item->set_num(100 + i);
        }
        lot.add_content()->set_bonus("BanditCoinsFactor@1h:2");
        lot.add_tag("UseShopFactor:1");
        lot.add_tag("MainPartLength:2");
        lot.add_tag("Icon:icon_" + std::to_string(i % 7));
        if (i % 5 == 0) lot.add_tag("NextLotId:lot_" + std::to_string(i + 1));
    }
    return shop;
}

void BM_CatalogRebuildAndStoreMerge(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    const MsgShop::Shop message = MakeCatalog();
    const Varko::Payments::ProductData product("p", "Title", "Description", "$0.99", "USD", "$0.99", 0.99);
    const ShopCatalog::ProductLookup lookup = [&product](const std::string&) { return std::optional(product); };
    ShopCatalog catalog;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = VarkoBench::AllocationCount();
        catalog.ClearAll();
        for (const auto& lot : message.lot()) catalog.AddLot(std::make_shared<ShopLot>(lot));
        catalog.UpdateWithStore(lookup);
        allocations += VarkoBench::AllocationCount() - before;
        benchmark::DoNotOptimize(catalog.NumShopLots());
    }
    state.SetItemsProcessed(state.iterations() * kLots);
    state.counters["allocs/rebuild"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["allocs/lot"] =
        benchmark::Counter(static_cast<double>(allocations) / kLots, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CatalogRebuildAndStoreMerge)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
