/*
 * Traces vibration patterns from their id in a bank to the haptic calls made for them. The fixture
 * fills one bank with a rich, a plain and a delayed pattern and registers it through the
 * controller. The manager then picks an advanced waveform, a fallback or nothing, depending on the
 * pattern and on what the device can do. Delayed patterns run as routines on a host object, so
 * they advance with Step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "platform/haptics/Haptics.h"
#include "services/vibration/VibrationBank.h"
#include "services/vibration/VibrationController.h"
#include "services/vibration/VibrationManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Varko::Vibration;
using Platform::HapticCall;
using Platform::HapticTypes;

// Adds nothing of its own. It is there because routines need a component to run on.
class Host final : public Engine::Component {};

class VibrationManagerTest : public VarkoTest::EngineTest {
protected:
    VibrationManagerTest() {
        haptics.Reset();
        auto config = std::make_shared<Settings::VibrationConfig>();
        config->defaultVibrationBank = bank;
        // The config shares this bank object, so patterns added after the assignment still reach
        // Initialize.
        bank->items.push_back(Pattern("CounterStop", 0.0f, true));
        bank->items.push_back(Pattern("SoftImpact", 0.0f, false));
        bank->items.push_back(Pattern("Later", 0.25f, true));
        EXPECT_TRUE(controller.Initialize(config.get()));
        EXPECT_FALSE(manager().AddBank(bank));  // a second start-up adds nothing
    }
    ~VibrationManagerTest() override { haptics.Reset(); }

    static std::shared_ptr<Settings::VibrationPattern> Pattern(const char* id, float delay, bool rich) {
        auto pattern = std::make_shared<Settings::VibrationPattern>();
        pattern->id = id;
        pattern->delay = delay;
        pattern->fallbackType = HapticTypes::LightImpact;
        if (rich) {
            // Timings and amplitudes go in pairs by position, so both lists need the same length:
            // 0 ms at 0, 40 ms at 255, 60 ms at 128.
            pattern->vibrationForm = std::make_shared<Settings::VibrationForm>(
                Settings::VibrationForm{{0, 40, 60}, {0, 255, 128}});
            pattern->ahapAsset = "{\"Version\":1}";
        }
        return pattern;
    }

    VibrationManager& manager() { return controller.VibrationManager(); }
    const std::vector<HapticCall>& calls() const { return haptics.Calls(); }

    Platform::Haptics& haptics = Platform::Haptics::Instance();
    // Built before the controller, whose lambda starts routines on it.
    Host* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    std::shared_ptr<Settings::VibrationBank> bank = std::make_shared<Settings::VibrationBank>();
    VibrationController controller{nullptr, haptics, [this](Engine::Routine r) { host->StartRoutine(std::move(r)); }};
};

TEST_F(VibrationManagerTest, RichPatternPlaysAdvancedOnDevicesWithAmplitudeControl) {
    manager().StartVibrationPattern("CounterStop");
    ASSERT_EQ(calls().size(), 1u);
    const HapticCall& call = calls()[0];
    EXPECT_EQ(call.kind, HapticCall::Kind::AdvancedPattern);
    EXPECT_EQ(call.timings, (std::vector<std::int64_t>{0, 40, 60}));
    EXPECT_EQ(call.rumbleTimings, call.timings);
    // The controller rumble gets the same waveform as the phone's motor.
    EXPECT_EQ(call.rumbleHighAmplitudes, call.amplitudes);
    // On Android, -1 means that the waveform is played once and not looped.
    EXPECT_EQ(call.repeat, -1);
    // The fallback type travels with the advanced call too.
    EXPECT_EQ(call.type, HapticTypes::LightImpact);

    manager().StartVibrationPattern("SoftImpact");  // no waveform: the fallback
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[1].kind, HapticCall::Kind::Haptic);
}

TEST_F(VibrationManagerTest, DeviceWithoutAmplitudeControlUsesTheFallbackOnly) {
    haptics.SetAmplitudeControl(false);
    manager().StartVibrationPattern("CounterStop");
    // Without amplitude control neither the start nor the stop is passed on, so the pattern's
    // fallback stays the only call.
    manager().StartContinuousVibration(0.5f, 0.5f, 1.0f);
    manager().StopContinuousVibration();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].kind, HapticCall::Kind::Haptic);
    EXPECT_EQ(calls()[0].type, HapticTypes::LightImpact);
}

TEST_F(VibrationManagerTest, NothingVibratesWhenSwitchedOffOrUnknown) {
    haptics.SetHapticsActive(false);
    manager().StartVibrationPattern("CounterStop");
    manager().StartVibrationPattern("SoftImpact");
    manager().StartContinuousVibration(0.5f, 0.5f, 1.0f);
    // Switched on again, so the remaining cases must be silent for their own reasons: an unknown
    // id, an empty id and a fallback of None without a waveform.
    haptics.SetHapticsActive(true);
    manager().StartVibrationPattern("Unknown");
    manager().StartVibrationPattern("");
    auto silent = Pattern("Silent", 0.0f, false);
    silent->fallbackType = HapticTypes::None;
    manager().StartVibrationPattern(silent);
    EXPECT_TRUE(calls().empty());
}

TEST_F(VibrationManagerTest, DelayedPatternPlaysOnceItsDelayHasPassed) {
    // Moves the clock first, so the delay has to count from the start of the pattern and not from
    // time zero.
    Step(0.125);
    manager().StartVibrationPattern("Later");
    EXPECT_TRUE(calls().empty());
    Step(0.125);
    EXPECT_TRUE(calls().empty());
    // Two steps of 0.125 s make exactly the 0.25 s delay. Both values are exact in binary, so no
    // rounding can shift the frame in which it plays.
    Step(0.125);
    EXPECT_EQ(calls().size(), 1u);
    // More frames must not play it again.
    Step(0.125, 3);
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(VibrationManagerTest, ContinuousVibrationWithAmplitudeControl) {
    manager().StartContinuousVibration(0.3f, 0.7f, 2.0f);
    manager().StopContinuousVibration();
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].kind, HapticCall::Kind::ContinuousStart);
    // Continuous vibration has no pattern to take a fallback from, and it is sent with SoftImpact.
    EXPECT_EQ(calls()[0].type, HapticTypes::SoftImpact);
    EXPECT_FLOAT_EQ(calls()[0].durationSeconds, 2.0f);
    EXPECT_TRUE(calls()[0].fullIntensity);
    EXPECT_EQ(calls()[1].kind, HapticCall::Kind::ContinuousStop);
}

}  // namespace
