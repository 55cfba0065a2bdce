// A win effect's burst, frame by frame: 20 pieces launched 0.05 s apart, each along an arc path
// (a Catmull-Rom path of resolution 10) joined with a scale, a throttled splash at each arrival,
// stepped at 30 frames per second for 2 s; beside it, 20 plain position tweens over the same frames,
// the floor a flight cannot beat.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "widgets/effects/FlyRules.h"

namespace {

constexpr int kPieces = 20;
constexpr double kFrame = 1.0 / 30.0;
constexpr int kFrames = 60;
constexpr const char* kSplash = "Bench/Splash";

// Setup shared by both benchmarks. It ties the process-wide tween manager to its own player, so
// two of these must not be alive at once.
struct World {
    World() {
        Engine::Log::SetEcho(false);
        Engine::Templates::Register(kSplash, [](Engine::GameObject&) {});
        Engine::TweenManager::Default().AttachToPlayer(player);
        effect = Engine::GameObject::Create("Effect");
    }
    // This body runs before the members are destroyed, so the player still exists while the tween
    // manager is detached from it. Tweens are killed first, before the objects they move are
    // cleared.
    ~World() {
        Engine::TweenManager::Default().KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
        Engine::SceneManager::ClearScenes();
        Engine::Templates::Clear();
    }
    // The clock moves first, so the frame sees a step of 1/30 s; a manual clock stands still by
    // itself.
    void Frame() {
        clock->Advance(kFrame);
        player.RunFrame();
    }

    // Declared before the player, which takes it during construction.
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player{clock};
    Engine::GameObject* effect = nullptr;
};

void BM_BurstOnArcs(benchmark::State& state) {
    World world;
    // Lives outside the loop, so the throttle's state carries over from one burst to the next.
    float prevSplash = 0;
    for (auto _ : state) {
        std::vector<Engine::GameObject*> pieces;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Launched 0.05 s apart: one or two a frame until all 20 fly.
            while (static_cast<int>(pieces.size()) < kPieces && static_cast<double>(pieces.size()) * 0.05 <= frame * kFrame) {
                Engine::GameObject* piece = Engine::GameObject::Create("Piece", world.effect);
                Varko::FX::FlyRules::Flight flight;
                flight.to = {300, 500, 0};
                flight.seconds = 0.3F;
                flight.scaleTo = 0.3F;
                flight.bezierPower = -0.15F;
                // Pieces land about 0.05 s apart, so a throttle of 0.2 s lets only some arrivals
                // make a splash.
                Varko::FX::FlyRules::Fly(*piece, flight, [&world, &prevSplash] {
                    if (Varko::FX::FlyRules::Throttle(prevSplash, 0.2F)) Varko::FX::FlyRules::SplashAt(kSplash, world.effect, {300, 500, 0});
                });
                pieces.push_back(piece);
            }
            world.Frame();
        }
        // Walks a copy of the child list, so destroying a child cannot disturb the loop. This
        // clean-up and the frame after it are part of the measured time.
        for (Engine::GameObject* child : std::vector<Engine::GameObject*>(world.effect->Children())) Engine::Object::Destroy(child);
        world.Frame();
    }
    state.SetItemsProcessed(state.iterations() * kPieces);
}
BENCHMARK(BM_BurstOnArcs);

void BM_PlainMoves(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        std::vector<Engine::GameObject*> pieces;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Same launch schedule as the arc benchmark, so the two results can be compared: frame
            // 0 launches the first piece, frame 1 (0.033 s) none, frame 2 (0.067 s) the second.
            while (static_cast<int>(pieces.size()) < kPieces && static_cast<double>(pieces.size()) * 0.05 <= frame * kFrame) {
                Engine::GameObject* piece = Engine::GameObject::Create("Piece", world.effect);
                Engine::Ref<Engine::GameObject> ref(piece);
                // The closures hold a Ref instead of a raw pointer and test it on each call, so a
                // tween that outlives its piece reads a zero vector and writes nothing.
                Engine::Tween::Move([ref] { return ref.Get() != nullptr ? ref.Get()->GetTransform().localPosition : Engine::Vector3{}; },
                                    [ref](Engine::Vector3 value) {
                                        if (Engine::GameObject* object = ref.Get()) object->GetTransform().localPosition = value;
                                    },
                                    Engine::Vector3{300, 500, 0}, 0.3F)
                    ->SetTargetAlive([ref] { return ref.Get() != nullptr; });
                pieces.push_back(piece);
            }
            world.Frame();
        }
        for (Engine::GameObject* child : std::vector<Engine::GameObject*>(world.effect->Children())) Engine::Object::Destroy(child);
        world.Frame();
    }
    state.SetItemsProcessed(state.iterations() * kPieces);
}
BENCHMARK(BM_PlainMoves);

}  // namespace

BENCHMARK_MAIN();
