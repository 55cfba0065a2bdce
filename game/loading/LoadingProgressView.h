#pragma once
// The loading screen's bar and the bar of bundle downloads after start-up.

#include <vector>

#include "game/loading/LoadingStep.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class Slider;
}

namespace Varko::Core {

class LoadingMonitor;

/// Drives the loading screen's bar from the game context's loading monitor: every frame the bar's
/// normalised value is the monitor's progress for `stepsConfig` (0 while there is no monitor).
class LoadingProgressView final : public Engine::Component {
public:
    LoadingProgressView() = default;
    ENGINE_CLONEABLE(LoadingProgressView)

    /// The authored share of the bar per step.
    std::vector<LoadingStepConfig> stepsConfig;

    [[nodiscard]] float Progress();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Slider> slider;
    LoadingMonitor* loading = nullptr;
};

/// After start-up, shows a bar while asset bundles download: `sliderRoot` is active exactly when
/// a bundle loads and start-up is complete; the bar shows the bundle progress ÷ `progressFactor`
/// (full at 85 % by default), clamped to 0–1.
class BundleLoadingProgressView final : public Framework::GameBehaviour {
public:
    BundleLoadingProgressView() = default;
    ENGINE_CLONEABLE(BundleLoadingProgressView)

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::GameObject> sliderRoot;
    float progressFactor = 0.85F;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Update() override;
};

}  // namespace Varko::Core
