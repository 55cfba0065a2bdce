// One frame of the player with many updating components, or with many routines waiting.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/GameObject.h"

namespace {

// Does next to nothing per update, so the measured time is mostly the frame loop's own.
class Spinner : public Engine::Component {
public:
    int frames = 0;

protected:
    void Update() override { ++frames; }
};

Engine::Routine WaitEachFrame() {
    // Never finishes, so the number of waiting routines stays the same for the whole run.
    for (;;) co_await Engine::NextFrame();
}

// At 1/30 s a frame this would take 30 billion frames to fall due, so the routine just stays
// waiting.
Engine::Routine WaitLong() { co_await Engine::WaitForSeconds(1e9); }

void BM_FrameWithComponents(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    for (int i = 0; i < state.range(0); ++i) {
        auto* object = Engine::GameObject::Create("object");
        object->AddComponent<Spinner>();
        // With 100 objects, 25 are inactive and 75 update; the item count below still includes all
        // 100.
        if (i % 4 == 0) object->SetActive(false);  // the loop also passes over inactive ones
    }
    for (auto _ : state) {
        clock->Advance(1.0 / 30.0);
        player.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(100)->Arg(1000)->Arg(10000);

void BM_FrameWithRoutines(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    Engine::RoutineHost host;
    // Half the routines resume in every frame and half only wait, so both costs are in the result:
    // 50 of each for an argument of 100.
    for (int i = 0; i < state.range(0); ++i) host.StartRoutine(i % 2 == 0 ? WaitEachFrame() : WaitLong());
    for (auto _ : state) {
        clock->Advance(1.0 / 30.0);
        player.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRoutines)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
