/*
 * Times three protocol operations: creating a message from its wire name, parsing a serialised
 * item list, and comparing two lists. The last two run on 10 and 500 items from MakeList, whose
 * output depends only on the count and is built before timing starts.
 */
#include <benchmark/benchmark.h>

#include "core/items.pb.h"
#include "server/protocol/MessageEquality.h"
#include "server/protocol/MessageRegistry.h"

namespace {

using com::brisenkovald::core::protocol::MsgItems::ItemList;

ItemList MakeList(int items) {
    ItemList list;
    list.set_who(42);
    for (int i = 0; i < items; ++i) {
        auto* item = list.add_changed();
        item->set_id(i);
        // Types cycle through 2 to 51, so item 50 has type 2 again.
        item->set_type(2 + i % 50);
        item->set_num3(1000 + i);
        auto* named = item->add_num();
        named->set_id("timeTo");
        named->set_value(i);
        for (int k = 0; k < 8; ++k) {
            item->add_nums(k * i);
        }
    }
    return list;
}

void BM_CreateMessageByWireName(benchmark::State& state) {
    for (auto _ : state) {
        auto message = BrisenKovald::Protocol::MessageRegistry::CreateMessageOrNull(
            "com.brisenkovald.core.protocol.MsgItems$ItemList");
        benchmark::DoNotOptimize(message);
    }
}
BENCHMARK(BM_CreateMessageByWireName);

void BM_ParseItemList(benchmark::State& state) {
    const std::string bytes = MakeList(static_cast<int>(state.range(0))).SerializeAsString();
    for (auto _ : state) {
        // A fresh list in each iteration makes its construction, allocations and destruction part
        // of the parse time.
        ItemList list;
        benchmark::DoNotOptimize(list.ParseFromString(bytes));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseItemList)->Arg(10)->Arg(500);

void BM_MessageEquals(benchmark::State& state) {
    const ItemList a = MakeList(static_cast<int>(state.range(0)));
    // An equal copy means no early difference can cut the comparison short.
    const ItemList b = a;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BrisenKovald::Protocol::MessageEquals(a, b));
    }
}
BENCHMARK(BM_MessageEquals)->Arg(10)->Arg(500);

} // namespace

BENCHMARK_MAIN();
