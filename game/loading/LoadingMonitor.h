#pragma once
// Which start-up step has been reached, as a smooth, never-decreasing bar value.

#include <functional>
#include <span>

#include "game/loading/LoadingStep.h"

namespace Varko::Framework::Bundles {
class BundleManager;
}

namespace Varko::Core {

/// Turns the announced start-up steps into a progress value between 0 and 1 for a bar whose
/// steps have authored shares: the value follows the elapsed real time, the bundle download
/// progress while bundles load, and never passes the share of the step reached so far.
///
/// Made once by the game context with the bundle manager; a restart calls `Reset`. All times are
/// real time since the application started (unaffected by the time scale). Main thread only.
class LoadingMonitor final {
public:
    /// Seconds from `Initialized` to the first screen, and the length of the forced ramp.
    static constexpr float MIN_STARTUP_TIME = 4.0F;
    /// The bundle progress that counts as a full step.
    static constexpr float BUNDLE_PROGRESS_FACTOR = 0.85F;

    explicit LoadingMonitor(Framework::Bundles::BundleManager& bundleManager);
    /// Over any source of bundle progress (1 when nothing loads); tests and tools.
    explicit LoadingMonitor(std::function<float()> bundleProgress);

    void SetStep(LoadingStep step);
    [[nodiscard]] bool IsLoaded() const { return currentStep == LoadingStep::Complete; }
    [[nodiscard]] LoadingStep CurrentStep() const { return currentStep; }
    /// The bar value for a bar of these step shares.
    [[nodiscard]] float GetProgress(std::span<const LoadingStepConfig> config);
    /// Seconds still missing to `MIN_STARTUP_TIME` after `Initialized` (0 or less once reached).
    [[nodiscard]] float GetStartupDelay() const;
    void Reset();

private:
    [[nodiscard]] static float Now();

    std::function<float()> bundleProgress;
    float startTime = 0;
    float initializedTime = 0;
    float currentProgress = 0;
    float prevStepProgress = 0;
    float currentTime = 0;
    LoadingStep prevStep = LoadingStep::None;
    LoadingStep currentStep = LoadingStep::None;
};

}  // namespace Varko::Core
