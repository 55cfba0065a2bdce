#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"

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
