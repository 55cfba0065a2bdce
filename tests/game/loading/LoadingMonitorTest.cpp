/*
 * Drives a LoadingMonitor through loading steps, moving the fixture's clock by hand and reading
 * back the fraction of the bar it reports. A step's percentage in `bar` is the ceiling of what may
 * be shown during that step; elapsed time and bundle progress decide how much of it is reached.
 * The expected fractions depend on the order of step changes, waits and reads.
 */
#include <vector>

#include "game/loading/LoadingMonitor.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::Core::LoadingMonitor;
using Varko::Core::LoadingStep;
using Varko::Core::LoadingStepConfig;

// Real time comes from the engine's clock, which the test moves by hand.
class LoadingMonitorTest : public EngineTest {
protected:
    void Wait(double seconds) { clock->Advance(seconds); }

    float bundleProgress = 1.0F;
    // Reads bundleProgress at the moment of the call, so a test changes the download by assigning
    // the field. Declared after that field, which therefore exists before the monitor and outlives
    // it.
    LoadingMonitor monitor{[this] { return bundleProgress; }};
    const std::vector<LoadingStepConfig> bar{{LoadingStep::ProgressStart, 5},   {LoadingStep::Manifest, 10},
                                             {LoadingStep::BaseBundle, 20},    {LoadingStep::Initialized, 40},
                                             {LoadingStep::Environment, 60},   {LoadingStep::StartupBundles, 80},
                                             {LoadingStep::Complete, 100}};
};

TEST_F(LoadingMonitorTest, NeverDecreasesAndNeverPassesTheStepShare) {
    EXPECT_EQ(monitor.GetProgress(bar), 0.0F);
    float last = 0;
    const LoadingStep steps[] = {LoadingStep::ProgressStart, LoadingStep::Manifest,    LoadingStep::BaseBundle,
                                 LoadingStep::Initialized,   LoadingStep::Facebook,    LoadingStep::Environment,
                                 LoadingStep::StartupBundles, LoadingStep::Login,      LoadingStep::Complete};
    for (const LoadingStep step : steps) {
        monitor.SetStep(step);
        // A step without an entry, such as Facebook or Login, leaves share at the last value. The
        // two expectations below then pin the bar in place for all 20 frames.
        float share = last;
        for (const auto& entry : bar) share = entry.step == step ? entry.Progress() : share;
        for (int frame = 0; frame < 20; ++frame) {
            bundleProgress = (frame % 3 == 0) ? 0.1F : 0.9F;  // bundle progress goes up and down
            Wait(0.3);
            const float value = monitor.GetProgress(bar);
            EXPECT_GE(value, last);
            EXPECT_LE(value, share + 1e-6F);
            last = value;
        }
    }
    EXPECT_TRUE(monitor.IsLoaded());
}

TEST_F(LoadingMonitorTest, StepWithoutBarEntryKeepsTheBarWhereItIs) {
    monitor.SetStep(LoadingStep::ProgressStart);
    Wait(1);
    const float before = monitor.GetProgress(bar);
    monitor.SetStep(LoadingStep::Facebook);  // no entry for it
    Wait(5);
    EXPECT_EQ(monitor.GetProgress(bar), before);
}

TEST_F(LoadingMonitorTest, FollowsTheRampAfterInitializedForFourSeconds) {
    monitor.SetStep(LoadingStep::ProgressStart);
    Wait(0.5);
    monitor.SetStep(LoadingStep::Initialized);
    // The four seconds count from Initialized: the 0.5 s spent in ProgressStart takes nothing off.
    EXPECT_FLOAT_EQ(monitor.GetStartupDelay(), 4.0F);
    Wait(1.0);
    EXPECT_NEAR(monitor.GetProgress(bar), 0.25F, 1e-4);  // (1 s) × 0.25, below the 40 % share
    Wait(0.4);
    EXPECT_NEAR(monitor.GetProgress(bar), 0.35F, 1e-4);
    // 1.0 + 0.4 + 3.0 = 4.4 s since Initialized, so the delay has run past zero.
    Wait(3.0);
    EXPECT_LT(monitor.GetStartupDelay(), 0.0F);
}

TEST_F(LoadingMonitorTest, ManifestStepFollowsTheBundleDownload) {
    monitor.SetStep(LoadingStep::ProgressStart);
    monitor.SetStep(LoadingStep::Manifest);
    bundleProgress = 0.425F;  // half of the 85 % that counts as a full step
    Wait(0.1);
    EXPECT_NEAR(monitor.GetProgress(bar), 0.05F, 1e-4);
    // 1.0 / 0.85 is more than a full step, yet the bar stops at the Manifest share of 10 %.
    bundleProgress = 1.0F;
    Wait(0.1);
    EXPECT_NEAR(monitor.GetProgress(bar), 0.10F, 1e-4);
}

TEST_F(LoadingMonitorTest, ResetStartsFromZero) {
    monitor.SetStep(LoadingStep::ProgressStart);
    Wait(1);
    (void)monitor.GetProgress(bar);
    monitor.SetStep(LoadingStep::Complete);
    monitor.Reset();
    EXPECT_FALSE(monitor.IsLoaded());
    EXPECT_EQ(monitor.CurrentStep(), LoadingStep::None);
    // Progress otherwise holds its highest value, so an exact zero means that Reset drops the held
    // progress as well as the step.
    EXPECT_EQ(monitor.GetProgress(bar), 0.0F);
}

}  // namespace
}  // namespace VarkoTest
