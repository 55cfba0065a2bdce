// Per-frame cost of the action queue with items waiting on counter conditions, and the cost of
// one log line through the bounded log buffer once it is full.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/diagnostics/LogBuffer.h"
#include "engine/Log.h"

namespace {

using namespace Varko::Core;

// A frame in which every queued item is blocked: the common case while a pop-up is open.
void BM_ActionQueueBumpBlocked(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Counters counters;
    counters.SetValue(CounterID::NumActivePopUps, 1);
    ActionQueue queue(counters);
    const CounterQuery noPopups{{CounterID::NumImportantAnimations, CounterCompareOp::Less, 1},
                                {CounterID::NumActivePopUps, CounterCompareOp::Less, 1}};
    for (int i = 0; i < state.range(0); ++i) queue.Enqueue(i % 7, noPopups, [] {});
    for (auto _ : state) queue.Bump();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ActionQueueBumpBlocked)->Arg(8)->Arg(64)->Arg(512);

// Enqueue and run: every item is queued and runs at the next bump.
void BM_ActionQueueEnqueueAndRun(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Counters counters;
    ActionQueue queue(counters);
    int ran = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) queue.Enqueue(i % 5, CounterQuery::EMPTY, [&ran] { ++ran; });
        queue.Bump();
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ActionQueueEnqueueAndRun)->Arg(8)->Arg(64)->Arg(512);

// One log line on the main thread with the echo on (to /dev/null, as a terminal would take it)
// and one observer: formatting into the echo buffer, written once per 1,000 lines as a frame would.
void BM_LogLineEchoed(benchmark::State& state) {
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 1);
    Engine::Log::SetMainThread();
    Engine::Log::SetEcho(true);
    std::size_t seen = 0;
    const auto id = Engine::Log::MessageReceived().Subscribe(
        [&seen](const std::string& message, const std::string&, Engine::LogType) { seen += message.size(); });
    int line = 0;
    for (auto _ : state) {
        Engine::Log::InfoF("[ServerClient] Aspect #{0} updated: coins 1500 -> 1750", line);
        if (++line % 1000 == 0) Engine::Log::Flush();
    }
    Engine::Log::Flush();
    Engine::Log::MessageReceived().Unsubscribe(id);
    Engine::Log::SetEcho(false);
    ::dup2(saved, 1);
    ::close(saved);
    ::close(devNull);
    benchmark::DoNotOptimize(seen);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogLineEchoed);

// A full buffer: every new line evicts the oldest.
void BM_LogBufferFullEviction(benchmark::State& state) {
    LogBuffer buffer(10000, 1000000);
    const std::string line = "[ServerClient] Aspect #12345 updated: coins 1500 -> 1750";
    for (int i = 0; i < 10000; ++i) buffer.OnLogMessage(line, "", Engine::LogType::Log);
    for (auto _ : state) buffer.OnLogMessage(line, "", Engine::LogType::Log);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogBufferFullEviction);

}  // namespace

BENCHMARK_MAIN();
