/*
 * Turns announced start-up steps and elapsed time into a bar value. `SetStep` records the step,
 * the bar's value at the change and two start times; `GetProgress` then estimates the next value,
 * caps it at the current step's share and stores it as the base of the following call. Its results
 * therefore depend on when it was called before.
 */
#include "game/loading/LoadingMonitor.h"

#include <utility>

#include "assets/bundles/BundleManager.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Varko::Core {

const char* ToString(LoadingStep step) {
    switch (step) {
        case LoadingStep::None: return "None";
        case LoadingStep::ProgressStart: return "ProgressStart";
        case LoadingStep::Manifest: return "Manifest";
        case LoadingStep::BaseBundle: return "BaseBundle";
        case LoadingStep::Initialized: return "Initialized";
        case LoadingStep::Facebook: return "Facebook";
        case LoadingStep::Environment: return "Environment";
        case LoadingStep::StartupBundles: return "StartupBundles";
        case LoadingStep::Login: return "Login";
        case LoadingStep::Items: return "Items";
        case LoadingStep::Complete: return "Complete";
    }
    return "Unknown";
}

LoadingMonitor::LoadingMonitor(Framework::Bundles::BundleManager& bundleManager)
    : bundleProgress([&bundleManager] { return bundleManager.GetProgress(); }) {}

LoadingMonitor::LoadingMonitor(std::function<float()> bundleProgress) : bundleProgress(std::move(bundleProgress)) {}

float LoadingMonitor::Now() { return Engine::Time::RealtimeSinceStartup(); }

void LoadingMonitor::SetStep(LoadingStep step) {
    Engine::Log::InfoF("[LoadingMonitor] {0} ({1})", ToString(step), static_cast<int>(step));
    if (step == LoadingStep::Initialized) {
        initializedTime = Now();
    } else if (step == LoadingStep::ProgressStart) {
        startTime = Now();
    }
    // The old step and the value the bar really showed must be saved before `currentStep` is
    // overwritten.
    prevStepProgress = currentProgress;
    prevStep = currentStep;
    currentStep = step;
}

float LoadingMonitor::GetProgress(std::span<const LoadingStepConfig> config) {
    if (currentStep == LoadingStep::None) return 0;
    const LoadingStepConfig* target = nullptr;
    const LoadingStepConfig* previous = nullptr;
    for (const auto& entry : config) {
        if (target == nullptr && entry.step == currentStep) target = &entry;
        if (previous == nullptr && entry.step == prevStep) previous = &entry;
    }
    // A step the bar does not list holds the last value. `currentTime` is left alone, so the time
    // spent there is part of the next difference taken.
    if (target == nullptr) return currentProgress;

    const float bundles = bundleProgress ? bundleProgress() : 1.0F;
    const float old = currentTime;
    currentTime = Now() - startTime;

    float p = 0;
    if (currentStep == LoadingStep::ProgressStart || currentStep == LoadingStep::Manifest) {
        // A bundle download follows these steps: the bar follows it.
        p = bundles * (target->Progress() - prevStepProgress) / BUNDLE_PROGRESS_FACTOR;
    } else {
        // The bar goes on at its average speed so far: 0.2 after 4 s gives 0.05 per second. If the
        // previous step's share, say 0.4, is still ahead, its speed of 0.1 is averaged in, giving
        // 0.075, so a late bar catches up. The time tests avoid dividing by zero.
        float rate = currentTime > 0 ? currentProgress / currentTime : 0.25F;
        if (previous != nullptr && previous->Progress() > currentProgress && currentTime > 0) {
            rate = (rate + previous->Progress() / currentTime) * 0.5F;
        }
        p = currentProgress + (currentTime - old) * rate;
        if (currentStep == LoadingStep::Environment) {
            p = (p + bundles * (target->Progress() - prevStepProgress) / BUNDLE_PROGRESS_FACTOR) * 0.5F;
        }
        const float now = Now();
        // The ramp reaches 1 at 4 s, so its factor of 0.25 must change with `MIN_STARTUP_TIME`.
        // One second after `Initialized` it gives 0.25, which replaces the estimate under a share
        // of 0.4; at 2 s it gives 0.5 and the estimate stays.
        if (initializedTime > 0 && now - initializedTime < MIN_STARTUP_TIME) {
            const float t = (now - initializedTime) * 0.25F;
            if (t < target->Progress()) p = t;
        }
    }
    // A lower estimate, such as a ramp value of 0.25 under a bar at 0.3, leaves the bar where it
    // is.
    if (p < currentProgress) {
        p = currentProgress;
    } else if (p > target->Progress()) {
        p = target->Progress();
    }
    currentProgress = p;
    return p;
}

// With `Initialized` at 10 s and the clock at 11.5 s, 2.5 s remain.
float LoadingMonitor::GetStartupDelay() const { return initializedTime - Now() + MIN_STARTUP_TIME; }

void LoadingMonitor::Reset() {
    startTime = 0;
    initializedTime = 0;
    currentProgress = 0;
    prevStepProgress = 0;
    currentTime = 0;
    prevStep = LoadingStep::None;
    currentStep = LoadingStep::None;
}

}  // namespace Varko::Core
