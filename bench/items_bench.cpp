// Applying item lists through the server facade: time per item and heap allocations per item.
//
// The facade runs over a scripted link that hands it one prepared message per tick, so only the
// facade's work is timed: store lookups, record replacement, events and log lines (echo off).

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "server/facade/IConnection.h"
#include "server/facade/Server.h"
#include "server/protocol/Enums.h"

// Counts every heap allocation of the process.
namespace {
std::atomic<std::uint64_t> g_allocations{0};
}

// NOTE: the replaced pair is malloc/free on purpose; GCC cannot see that new and delete match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace BrisenKovald::Server;
namespace Items = com::brisenkovald::core::protocol::MsgItems;
namespace ItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;

constexpr int kItems = 10000;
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
    Fixture() {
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
        events.reserve(3 * kItems);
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

void Report(benchmark::State& state, std::uint64_t allocations) {
    state.SetItemsProcessed(state.iterations() * kItems);
    // Seconds per item (shown as n or u): the inverse of the item rate.
    state.counters["time_per_item"] = benchmark::Counter(
        kItems, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_item"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kItems));
}

// 10,000 updates of stored items, each record replacing the stored one.
void BM_ApplyItemListUpdates(benchmark::State& state) {
    Fixture fixture;
    fixture.Apply(std::make_shared<Items::ItemList>(MakeList(kItems, 0)));  // create them first
    std::uint64_t allocations = 0;
    std::int32_t round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto list = std::make_shared<Items::ItemList>(MakeList(kItems, round++));
        fixture.events.clear();
        const std::uint64_t before = g_allocations.load(std::memory_order_relaxed);
        state.ResumeTiming();

        fixture.Apply(std::move(list));

        state.PauseTiming();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        state.ResumeTiming();
    }
    Report(state, allocations);
}
BENCHMARK(BM_ApplyItemListUpdates)->Unit(benchmark::kMillisecond);

// The initial list of 10,000 new items into an empty store.
void BM_ApplyInitialListCreations(benchmark::State& state) {
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fixture fixture;
        auto initial = std::make_shared<Items::Initial>();
        *initial->mutable_items() = MakeList(kItems, 0);
        const std::uint64_t before = g_allocations.load(std::memory_order_relaxed);
        state.ResumeTiming();

        fixture.Apply(std::move(initial));

        state.PauseTiming();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        fixture.server.reset();
        state.ResumeTiming();
    }
    Report(state, allocations);
}
BENCHMARK(BM_ApplyInitialListCreations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
