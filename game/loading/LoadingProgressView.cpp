/*
 * Feeds two sliders every frame: the start-up bar from the loading monitor, and the later download
 * bar straight from the bundle manager. The monitor's `IsLoaded` keeps them apart, as it must be
 * true before the download bar shows.
 */
#include "game/loading/LoadingProgressView.h"

#include <algorithm>

#include "assets/bundles/BundleManager.h"
#include "game/Game.h"
#include "game/GameContext.h"
#include "game/loading/LoadingMonitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Varko::Core {

void LoadingProgressView::Awake() { slider = Engine::Ref<Engine::Slider>(GetComponent<Engine::Slider>()); }

void LoadingProgressView::Start() {
    // Looked up only once: without a context at this point the bar stays at 0.
    if (GameContext* context = Game::ContextOrNull()) loading = &context->LoadingMonitor();
}

float LoadingProgressView::Progress() { return loading != nullptr ? loading->GetProgress(stepsConfig) : 0.0F; }

void LoadingProgressView::Update() {
    if (Engine::Slider* bar = slider.Get()) bar->SetNormalizedValue(Progress());
}

void BundleLoadingProgressView::OnCloned(const Engine::CloneMap& map) {
    slider = map.Map(slider);
    sliderRoot = map.Map(sliderRoot);
}

void BundleLoadingProgressView::Update() {
    GameContext* context = Game::ContextOrNull();
    if (context == nullptr) return;
    auto& bundles = context->BundleManager();
    const bool show = bundles.IsLoadingInProgress() && context->LoadingMonitor().IsLoaded();
    if (Engine::GameObject* root = sliderRoot.Get(); root != nullptr && root->ActiveSelf() != show) root->SetActive(show);
    if (Engine::Slider* bar = slider.Get()) {
        // A factor of 0 or less counts as 1, which avoids dividing by zero. With 0.85, a progress
        // of 0.425 fills half the bar, and from 0.85 on the clamp keeps it full.
        const float factor = progressFactor > 0 ? progressFactor : 1.0F;
        bar->SetNormalizedValue(std::clamp(bundles.GetProgress() / factor, 0.0F, 1.0F));
    }
}

}  // namespace Varko::Core
