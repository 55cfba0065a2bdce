// The reels through a spin, frame by frame: three reels of a 40-symbol strip (81 cells each) from
// the start of a spin until the last one stops, stepped as the frame loop steps them; beside it,
// the bare transform move of the same number of reel frames, the floor a reel frame cannot beat.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "slot/reels/Drum.h"
#include "slot/reels/ReelTemplates.h"
#include "slot/reels/SlotMachine.h"
#include "slot/reels/SlotMachineScenario.h"

namespace {

constexpr int kStrip = 40;
constexpr float kFrame = 1.0F / 30.0F;
// The scenario's longest reel turns for 1.5 s: 45 frames per spin.
constexpr int kFramesPerSpin = 45;

struct Reels {
    Reels() {
        Engine::Log::SetEcho(false);
        screen = Engine::GameObject::Create("Screen");
        machine = Varko::Bandit::ReelTemplates::AddMachine(*screen).machine;
        std::vector<Engine::SpritePtr> sprites;
        for (int i = 0; i < kStrip; ++i) sprites.push_back(Engine::Sprite::Create("s" + std::to_string(i), 100, 100));
        machine->CreateDrums(std::vector<BrisenKovald::Enums::BanditSlot>(kStrip, BrisenKovald::Enums::BanditSlot::Coin),
                             sprites);
        for (int reel = 0; reel < 3; ++reel) {
            scenario.curves.push_back(Engine::AnimationCurve::Linear(
                {{0, 0}, {1.0F + 0.25F * static_cast<float>(reel), 3.1F}, {1.5F, 3.0F}}));
        }
    }
    ~Reels() { Engine::SceneManager::ClearScenes(); }

    Engine::GameObject* screen = nullptr;
    Varko::Bandit::SlotMachine* machine = nullptr;
    Varko::Bandit::SlotMachineScenario scenario;
};

void BM_ReelsSpin(benchmark::State& state) {
    Reels reels;
    int stop = 0;
    for (auto _ : state) {
        reels.machine->SpinDrums({stop % kStrip, (stop + 7) % kStrip, (stop + 13) % kStrip}, &reels.scenario);
        while (!reels.machine->SpinCompleted()) {
            for (const auto& drum : reels.machine->drums) drum.Get()->Step(kFrame);
        }
        ++stop;
    }
    state.SetItemsProcessed(state.iterations() * 3 * kFramesPerSpin);
    state.SetLabel("items = reel frames");
}
BENCHMARK(BM_ReelsSpin);

void BM_BareTransformMove(benchmark::State& state) {
    Reels reels;
    std::vector<Engine::GameObject*> strips;
    for (const auto& drum : reels.machine->drums) strips.push_back(drum.Get()->scrolledObject.Get());
    float y = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesPerSpin; ++frame) {
            for (Engine::GameObject* strip : strips) strip->GetTransform().localPosition.y = (y += 0.5F);
        }
        benchmark::DoNotOptimize(y);
    }
    state.SetItemsProcessed(state.iterations() * 3 * kFramesPerSpin);
    state.SetLabel("items = reel frames");
}
BENCHMARK(BM_BareTransformMove);

}  // namespace

BENCHMARK_MAIN();
