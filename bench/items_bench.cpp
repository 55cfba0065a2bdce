// Applying item lists through the server facade: time per item and heap allocations per item, at
// 1,000, 10,000 and 100,000 records, beside protobuf's parse of the same list (the floor), with
// the log's echo off and echoed to /dev/null; and the apply at 100,000 beside the apply at 10,000
// and its own parse in one interleaved row (BM_ApplyUpdatesLinear), the figures to read as ratios:
//
//   bench_items --benchmark_filter=Linear --benchmark_repetitions=5 --benchmark_report_aggregates_only
//
// The facade runs over a scripted link that hands it one prepared message per tick, so only the
// facade's work is timed: store lookups, record replacement, events and log lines. Building the
// list and freeing it and the events afterwards happen outside the timed region.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "bench/support/AllocationCounter.h"
#include "engine/Log.h"
#include "server/facade/IConnection.h"
#include "server/facade/Server.h"
#include "server/protocol/Enums.h"


namespace {

using namespace BrisenKovald::Server;
namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;

constexpr std::int32_t kType = 3;  // energy

// Establishes at the first tick, then delivers whatever message it was given, once.
class ScriptedLink final : public IConnection {
public:
    void Bind(IConnectionHandler& handler) override { m_handler = &handler; }
    void Connect(const std::string&, std::int32_t) override { m_establish = true; }
    void Disconnect() override { m_handler->OnDisconnect(); }
    void Send(std::shared_ptr<const google::protobuf::Message>) override {}
    void Tick(const BrisenKovald::Network::NetworkTime&) override {
        if (m_establish) {
            m_establish = false;
            m_handler->OnEstablished();
        }
        if (next) m_handler->OnMessage(std::move(next), LocalTime{});
    }
    void WakeUp(const BrisenKovald::Network::NetworkTime&) override {}

    std::shared_ptr<google::protobuf::Message> next;

private:
    IConnectionHandler* m_handler = nullptr;
    bool m_establish = false;
};

Items::ItemList MakeList(int count, std::int32_t num1) {
    Items::ItemList list;
    list.set_who(1);
    for (int id = 1; id <= count; ++id) {
        auto* record = list.add_changed();
        record->set_id(id);
        record->set_type(kType);
        record->set_state(300);
        record->set_num1(num1);
        auto* named = record->add_num();
        named->set_id("timeTo");
        named->set_value(id);
    }
    return list;
}

struct Fixture {
    explicit Fixture(int items) {
        Engine::Log::SetEcho(false);
        auto linkOwner = std::make_unique<ScriptedLink>();
        link = linkOwner.get();
        server = std::make_unique<Server>(std::move(linkOwner));
        server->SubmitCommand(ServerCommand_Connect{"bench", 1});
        auto descriptors = std::make_shared<ItemsDesc::ClientItemDescriptorList>();
        auto* desc = descriptors->add_descs();
        desc->set_type(kType);
        desc->set_item_class(static_cast<std::int32_t>(BrisenKovald::Enums::ItemClass::energy));
        link->next = descriptors;
        server->Tick({});
        events.reserve(3 * std::size_t(items));
    }

    void Apply(std::shared_ptr<google::protobuf::Message> message) {
        link->next = std::move(message);
        server->Tick({});
        server->PollEvents(events);
    }

    ScriptedLink* link = nullptr;
    std::unique_ptr<Server> server;
    std::vector<IServerEvent> events;
};

void Report(benchmark::State& state, std::int64_t items, std::uint64_t allocations) {
    state.SetItemsProcessed(state.iterations() * items);
    // Seconds per item (shown as n or u): the inverse of the item rate.
    state.counters["time_per_item"] = benchmark::Counter(
        double(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_item"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * items));
}

// The floor: protobuf's parse of the same item list the update rows apply, as the codec does it
// for every received list. Nothing can apply a list faster than it can be read.
void BM_ParseItemListFloor(benchmark::State& state) {
    const int count = int(state.range(0));
    const std::string bytes = MakeList(count, 1).SerializeAsString();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_unique<Items::ItemList>();
        const std::uint64_t before = VarkoBench::AllocationCount();
        state.ResumeTiming();

        list->ParseFromString(bytes);
        benchmark::DoNotOptimize(list.get());

        state.PauseTiming();
        allocations += VarkoBench::AllocationCount() - before;
        list.reset();  // teardown is not the parse
        state.ResumeTiming();
    }
    Report(state, count, allocations);
}
BENCHMARK(BM_ParseItemListFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// Stdout and stderr to /dev/null while it lives: the log echoed as the client runs it, but with
/// no terminal's own cost in the figure.
class EchoToDevNull {
public:
    EchoToDevNull() {
        std::fflush(nullptr);
        m_null = ::open("/dev/null", O_WRONLY);
        m_out = ::dup(1);
        m_err = ::dup(2);
        ::dup2(m_null, 1);
        ::dup2(m_null, 2);
        Engine::Log::SetEcho(true);
    }
    ~EchoToDevNull() {
        Engine::Log::SetEcho(false);
        std::fflush(nullptr);
        ::dup2(m_out, 1);
        ::dup2(m_err, 2);
        ::close(m_out);
        ::close(m_err);
        ::close(m_null);
    }
    EchoToDevNull(const EchoToDevNull&) = delete;
    EchoToDevNull& operator=(const EchoToDevNull&) = delete;

private:
    int m_null = -1, m_out = -1, m_err = -1;
};

/// Seconds of the steady clock that `f` takes.
template <typename F>
double Seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// One round of updates for a store of `count` items: the list's bytes parsed as the codec parses
/// a received list (its records wherever the heap puts them), the parse timed as the floor.
struct ParsedRound {
    std::shared_ptr<Items::ItemList> list = std::make_shared<Items::ItemList>();
    double parseSeconds = 0;
};

ParsedRound ParseRound(int count, std::int32_t round) {
    const std::string bytes = MakeList(count, round).SerializeAsString();
    ParsedRound parsed;
    parsed.parseSeconds = Seconds([&] { parsed.list->ParseFromString(bytes); });
    return parsed;
}

// Updates of stored items, each record replacing the stored one: range(0) records, into a store
// of as many items; range(1) = 1 echoes the log to /dev/null. Each round's list is parsed from
// bytes first (untimed by the benchmark, timed apart): `parse_per_item` is that floor for the same
// lists in the same run, `vs_parse` the apply's time over it.
void BM_ApplyItemListUpdates(benchmark::State& state) {
    const int count = int(state.range(0));
    Fixture fixture(count);
    fixture.Apply(std::make_shared<Items::ItemList>(MakeList(count, 0)));  // create them first
    std::optional<EchoToDevNull> echo;
    if (state.range(1) != 0) echo.emplace();
    std::uint64_t allocations = 0;
    std::int32_t round = 1;
    double parseSeconds = 0;
    double applySeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ParsedRound parsed = ParseRound(count, round++);
        parseSeconds += parsed.parseSeconds;
        std::shared_ptr<google::protobuf::Message> keep = parsed.list;  // freed below, outside the timing
        fixture.events.clear();
        const std::uint64_t before = VarkoBench::AllocationCount();
        state.ResumeTiming();

        applySeconds += Seconds([&] { fixture.Apply(std::move(parsed.list)); });

        state.PauseTiming();
        allocations += VarkoBench::AllocationCount() - before;
        keep.reset();
        fixture.events.clear();
        state.ResumeTiming();
    }
    echo.reset();
    Report(state, count, allocations);
    const double records = double(state.iterations()) * count;
    state.counters["parse_per_item"] = benchmark::Counter(parseSeconds / records * 1e9);  // ns
    state.counters["vs_parse"] = benchmark::Counter(applySeconds / parseSeconds);
}
BENCHMARK(BM_ApplyItemListUpdates)
    ->ArgNames({"items", "echo"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// Linear at any size: every iteration applies a round of range(0) updates to a store of as many
// items and, beside it, a round of range(1) updates to a store of range(1) items, each list parsed
// first and its parse timed. The iteration's time is the large apply; `per_item` and
// `anchor_per_item` are both sizes' apply per record (ns), `growth` their ratio and `vs_parse` the
// large apply over its own parse, all measured interleaved in one run so that a change of load
// moves a figure and its anchor together. Echo off.
void BM_ApplyUpdatesLinear(benchmark::State& state) {
    const int count = int(state.range(0));
    const int anchorCount = int(state.range(1));
    Fixture large(count);
    Fixture anchor(anchorCount);
    large.Apply(std::make_shared<Items::ItemList>(MakeList(count, 0)));
    anchor.Apply(std::make_shared<Items::ItemList>(MakeList(anchorCount, 0)));
    std::int32_t round = 1;
    double largeSeconds = 0, largeParse = 0, anchorSeconds = 0;
    for (auto _ : state) {
        ParsedRound parsed = ParseRound(count, round);
        ParsedRound anchorParsed = ParseRound(anchorCount, round++);
        std::shared_ptr<google::protobuf::Message> keep = parsed.list;
        std::shared_ptr<google::protobuf::Message> keepAnchor = anchorParsed.list;
        large.events.clear();
        anchor.events.clear();
        const double seconds = Seconds([&] { large.Apply(std::move(parsed.list)); });
        anchorSeconds += Seconds([&] { anchor.Apply(std::move(anchorParsed.list)); });
        largeSeconds += seconds;
        largeParse += parsed.parseSeconds;
        state.SetIterationTime(seconds);
        keep.reset();
        keepAnchor.reset();
    }
    const double iterations = double(state.iterations());
    const double perItem = largeSeconds / (iterations * count) * 1e9;
    const double anchorPerItem = anchorSeconds / (iterations * anchorCount) * 1e9;
    state.counters["per_item"] = benchmark::Counter(perItem);
    state.counters["anchor_per_item"] = benchmark::Counter(anchorPerItem);
    state.counters["growth"] = benchmark::Counter(perItem / anchorPerItem);
    state.counters["vs_parse"] = benchmark::Counter(largeSeconds / largeParse);
}
BENCHMARK(BM_ApplyUpdatesLinear)
    ->ArgNames({"items", "anchor"})
    ->Args({100000, 10000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The initial list of range(0) new items into an empty store; the facade's teardown is not timed.
void BM_ApplyInitialListCreations(benchmark::State& state) {
    const int count = int(state.range(0));
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<Fixture>(count);
        auto initial = std::make_shared<Items::Initial>();
        *initial->mutable_items() = MakeList(count, 0);
        std::shared_ptr<google::protobuf::Message> keep = initial;
        const std::uint64_t before = VarkoBench::AllocationCount();
        state.ResumeTiming();

        fixture->Apply(std::move(initial));

        state.PauseTiming();
        allocations += VarkoBench::AllocationCount() - before;
        keep.reset();
        fixture.reset();
        state.ResumeTiming();
    }
    Report(state, count, allocations);
}
BENCHMARK(BM_ApplyInitialListCreations)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
