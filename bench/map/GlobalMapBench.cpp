// The world map's `ReposElements` with 60 towns and 40 waves, the scroll moving every frame:
// time per repositioning (background offset, both slices, every town wrapped and scaled through
// the main camera, every wave wrapped).

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "locations/map/GlobalMap.h"
#include "locations/map/MapObject.h"

namespace {

// Builds a small map scene by hand, then times a loop that moves the scroll and repositions
// everything on it. The background strip, towns and waves hang under one root, and the map
// component on that root reaches them through pointers assigned before the loop. Scene building
// stays outside the timed loop.
constexpr int kTowns = 60;
constexpr int kWaves = 40;
constexpr float kWidth = 600.0F;

void BM_ReposElements(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetPixelRect({0, 0, 1920, 1080});

    Engine::GameObject* root = Engine::GameObject::Create("Map");
    // The root stays inactive until the map component has all its references and its curve, so it
    // is never active half wired.
    root->SetActive(false);
    Engine::GameObject* back = Engine::GameObject::Create("Back", root);
    auto* strip = back->AddComponent<Engine::MeshRenderer>();
    strip->SetBoundsSize({kWidth, 10, 0});
    Engine::GameObject* towns = Engine::GameObject::Create("Towns", root);
    for (int i = 0; i < kTowns; ++i) {
        Engine::GameObject* town = Engine::GameObject::Create("Town" + std::to_string(i), towns);
        // Float arithmetic spreads the towns from the left edge in steps of 600 / 60 = 10: town 0
        // at -300, town 59 at 290. None sits at 300, one full width from town 0.
        town->GetTransform().localPosition.x = -kWidth / 2 + kWidth * static_cast<float>(i) / kTowns;
        auto* view = town->AddComponent<Varko::Locations::MapObject>();
        view->resizedObject = Engine::GameObject::Create("Icon", town);
    }
    Engine::GameObject* waves = Engine::GameObject::Create("Waves", root);
    for (int i = 0; i < kWaves; ++i) {
        // Same spread with a step of 15, from -300 to 285.
        Engine::GameObject::Create("Wave" + std::to_string(i), waves)->GetTransform().localPosition.x =
            -kWidth / 2 + kWidth * static_cast<float>(i) / kWaves;
    }
    auto* map = root->AddComponent<Varko::Locations::GlobalMap>();
    map->mapBack = strip;
    map->townsSlice = towns;
    // The towns object serves as both the slice and the object container.
    map->mapObjectsContainer = towns;
    map->waveSlice = waves;
    // Peaks at 1 in the middle and falls to 0.8 at both ends.
    map->scaleCurve = Engine::AnimationCurve(std::vector<Engine::Keyframe>{{0, 0.8F, 0, 0}, {0.5F, 1, 0, 0}, {1, 0.8F, 0, 0}});
    root->SetActive(true);

    float scroll = 0;
    for (auto _ : state) {
        // At 7 units a pass, the scroll covers one 600-unit width in about 86 passes.
        scroll += 7.0F;
        map->SetDragVal(scroll);
        map->ReposElements();
    }
    // One item is one whole repositioning, not one town or wave.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReposElements);

}  // namespace

BENCHMARK_MAIN();
