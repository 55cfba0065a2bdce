// Hot paths of the engine's per-frame work: iterating a query over 10,000 entities, on a world
// built in one go and on one fragmented by many create/destroy cycles, and advancing 1,000 tweens.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/Log.h"
#include "engine/ecs/World.h"
#include "engine/tween/Tween.h"

namespace {

constexpr int kEntities = 10'000;

struct Position {
    float x = 0;
    float y = 0;
};
struct Velocity {
    float dx = 1;
    float dy = 1;
};
struct Enabled {};
struct Invalid {};

/// The query a redraw system walks: enabled entities with data, not yet marked invalid.
void Walk(Engine::EntityQuery& query, benchmark::State& state) {
    for (auto _ : state) {
        query.ForEach<Position, Velocity>([](Engine::Entity, Position& p, Velocity& v) {
            p.x += v.dx;
            p.y += v.dy;
        });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * query.CalculateEntityCount());
}

void BM_QueryFreshWorld(benchmark::State& state) {
    Engine::World world;
    for (int i = 0; i < kEntities; ++i) {
        const Engine::Entity e = world.CreateEntity();
        world.AddComponentData(e, Position{});
        world.AddComponentData(e, Velocity{});
        world.AddComponent<Enabled>(e);
    }
    auto& query = world.CreateEntityQuery(Engine::All<Position, Velocity, Enabled>{}, Engine::None<Invalid>{});
    Walk(query, state);
}
BENCHMARK(BM_QueryFreshWorld);

void BM_QueryFragmentedWorld(benchmark::State& state) {
    // Many cycles of creating and destroying entities of mixed shapes leave the slots, the
    // versions and every type's dense order scrambled, with 10,000 matching entities at the end.
    Engine::World world;
    std::mt19937 random(12345);
    std::vector<Engine::Entity> live;
    for (int cycle = 0; cycle < 50; ++cycle) {
        for (int i = 0; i < kEntities / 2; ++i) {
            const Engine::Entity e = world.CreateEntity();
            if (random() % 3 != 0) world.AddComponentData(e, Velocity{});
            world.AddComponentData(e, Position{});
            if (random() % 2 == 0) world.AddComponent<Enabled>(e);
            if (random() % 7 == 0) world.AddComponent<Invalid>(e);
            live.push_back(e);
        }
        std::shuffle(live.begin(), live.end(), random);
        const std::size_t keep = live.size() / 2;
        for (std::size_t i = keep; i < live.size(); ++i) world.DestroyEntity(live[i]);
        live.resize(keep);
    }
    auto& query = world.CreateEntityQuery(Engine::All<Position, Velocity, Enabled>{}, Engine::None<Invalid>{});
    // top up (or trim) to exactly 10,000 matches, interleaved with the survivors
    int matches = query.CalculateEntityCount();
    while (matches < kEntities) {
        const Engine::Entity e = world.CreateEntity();
        world.AddComponentData(e, Position{});
        world.AddComponentData(e, Velocity{});
        world.AddComponent<Enabled>(e);
        ++matches;
    }
    for (const Engine::Entity e : query.ToEntityArray()) {
        if (matches <= kEntities) break;
        world.DestroyEntity(e);
        --matches;
    }
    Walk(query, state);
}
BENCHMARK(BM_QueryFragmentedWorld);

void BM_AdvanceTweens(benchmark::State& state) {
    Engine::TweenManager manager;
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (float& value : values) {
        manager.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 2.0f)
            ->SetLoops(-1, Engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        manager.Update(1.0f / 30, 1.0f / 30);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceTweens)->Arg(1'000);

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
