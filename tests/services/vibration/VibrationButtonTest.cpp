/*
 * Checks which component events lead to a haptic call. The components find the vibration
 * controller through the static context of GameBehaviour, and the controller passes the pattern on
 * to the Haptics singleton, whose recorded calls the tests count. The fixture sets the context and
 * clears the singleton's records around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/haptics/Haptics.h"
#include "services/vibration/VibrationBehaviour.h"
#include "services/vibration/VibrationButton.h"
#include "services/vibration/VibrationController.h"
#include "services/vibration/VibrationPattern.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Varko::Vibration;

class VibrationContext final : public Varko::Framework::IViewContext {
public:
    explicit VibrationContext(VibrationController& vibration) : vibration(vibration) {}
    // The remaining services answer null, so vibration has to work without any of them.
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return nullptr; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    VibrationController* VibrationOrNull() override { return &vibration; }
    VibrationController& vibration;
};

class VibrationButtonTest : public VarkoTest::EngineTest {
protected:
    VibrationButtonTest() {
        haptics.Reset();
        // The static context points to a fixture member, so the destructor has to take it back
        // before that member is gone.
        Varko::Framework::GameBehaviour::SetContext(&context);
        pattern->fallbackType = Platform::HapticTypes::Selection;
    }
    ~VibrationButtonTest() override {
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        haptics.Reset();
    }

    Platform::Haptics& haptics = Platform::Haptics::Instance();
    // The last argument, which starts routines, is null: the vibrations tested here must happen
    // without one.
    VibrationController controller{nullptr, haptics, nullptr};
    VibrationContext context{controller};
    std::shared_ptr<Settings::VibrationPattern> pattern = std::make_shared<Settings::VibrationPattern>();
};

TEST_F(VibrationButtonTest, ButtonVibratesOnClickWhileEnabled) {
    auto* object = Engine::GameObject::Create("Button");
    auto* button = object->AddComponent<Engine::Button>();
    auto* vibration = object->AddComponent<VibrationButton>();
    vibration->vibrationPattern = pattern;
    button->Click();
    // A disabled component ignores the second click although the button still reports it, so one
    // call is recorded for two clicks.
    vibration->SetEnabled(false);
    button->Click();
    ASSERT_EQ(haptics.Calls().size(), 1u);
    EXPECT_EQ(haptics.Calls()[0].type, Platform::HapticTypes::Selection);
}

TEST_F(VibrationButtonTest, BehaviourVibratesAtItsLifeCycleSteps) {
    auto* object = Engine::GameObject::Create("Chest");
    // Adding the component to an active object would enable it before its pattern is set.
    // Activating it later makes the enable step find the pattern.
    object->SetActive(false);
    auto* behaviour = object->AddComponent<VibrationBehaviour>();
    behaviour->enableVibrationPattern = pattern;
    object->SetActive(true);
    EXPECT_EQ(haptics.Calls().size(), 1u);
    object->SetActive(false);  // no disable pattern
    behaviour->DoVibration();  // none set
    EXPECT_EQ(haptics.Calls().size(), 1u);
    behaviour->StartContinuousVibration();
    ASSERT_EQ(haptics.Calls().size(), 2u);
    // The call was made without arguments, so this is the component's default intensity.
    EXPECT_FLOAT_EQ(haptics.Calls()[1].intensity, 0.5f);
}

}  // namespace
