#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLabel.h"

namespace {

// A scroll content of `rows` rows, each a horizontal group of three cells, under a vertical group
// with a size fitter: the shape of the game's leaderboards and journals.
void LayoutRebuild(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::Player player(std::make_shared<Engine::ManualClock>());
    auto* content = Engine::GameObject::Create("Content")->AddComponent<Engine::RectTransform>();
    content->SetSizeDelta({400, 0});
    auto* group = content->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    group->SetSpacing(4);
    group->SetChildControlHeight(false);
    content->GetGameObject().AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < state.range(0); ++i) {
        auto* row = Engine::GameObject::Create("Row", &content->GetGameObject())->AddComponent<Engine::RectTransform>();
        row->SetSizeDelta({400, 60});
        row->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>()->SetSpacing(2);
        for (int c = 0; c < 3; ++c) {
            auto* cell = Engine::GameObject::Create("Cell", &row->GetGameObject())->AddComponent<Engine::RectTransform>();
            cell->GetGameObject().AddComponent<Engine::LayoutElement>()->SetPreferredWidth(100);
        }
    }
    for (auto _ : state) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        benchmark::DoNotOptimize(content->Height());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LayoutRebuild)->Arg(50)->Arg(500);

// The idle frame's layout pass over a screen: a root canvas's tree of `panels` panels, each a
// horizontal group of five widgets (a rectangle, an image, a label, a canvas group, and two icons
// below it with their own images), where most objects carry components but no layout of their
// own: the shape of the map's HUD and the open windows. The pass is what the root canvas runs at
// every late update.
void LayoutPassOverAScreen(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::Player player(std::make_shared<Engine::ManualClock>());
    auto* screen = Engine::GameObject::Create("Canvas")->AddComponent<Engine::RectTransform>();
    screen->SetSizeDelta({1920, 1080});
    screen->GetGameObject().AddComponent<Engine::Canvas>();
    const auto add = [](Engine::GameObject& parent, const char* name, Engine::Vector2 size) {
        auto* rect = Engine::GameObject::Create(name, &parent)->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        return &rect->GetGameObject();
    };
    for (int p = 0; p < state.range(0); ++p) {
        Engine::GameObject* panel = add(screen->GetGameObject(), "Panel", {600, 120});
        panel->AddComponent<Engine::Image>();
        auto* row = panel->AddComponent<Engine::HorizontalLayoutGroup>();
        row->SetSpacing(8);
        row->SetChildControlWidth(false);
        for (int w = 0; w < 5; ++w) {
            Engine::GameObject* widget = add(*panel, "Widget", {100, 100});
            widget->AddComponent<Engine::Image>();
            widget->AddComponent<Engine::TextLabel>();
            widget->AddComponent<Engine::CanvasGroup>();
            for (int i = 0; i < 2; ++i) add(*widget, "Icon", {32, 32})->AddComponent<Engine::Image>();
        }
    }
    for (auto _ : state) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*screen);
        benchmark::DoNotOptimize(screen->GetGameObject().Child(0));
    }
    state.counters["objects"] = double(1 + state.range(0) * (1 + 5 * 3));
}
BENCHMARK(LayoutPassOverAScreen)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void AnimatorsStepOneFrame(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    Engine::Player player(std::make_shared<Engine::ManualClock>());
    auto controller = Engine::AnimatorController::Create("Bench");
    controller->AddParameter("showed", Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    auto& idle = layer.AddState("Idle", Engine::AnimationClip::Create("idle", 1.0F, true));
    idle.AddTransition("Show").When(Engine::AnimatorConditionMode::If, "showed");
    layer.AddState("Show", Engine::AnimationClip::Create("show", 0.5F));
    std::vector<Engine::Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        auto* animator = Engine::GameObject::Create("Animated")->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        animators.push_back(animator);
    }
    for (auto _ : state) {
        for (auto* animator : animators) animator->Advance(1.0F / 30.0F);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AnimatorsStepOneFrame)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
