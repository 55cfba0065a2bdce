/*
 * Presses navigation buttons and follows the result through the navigation manager's log, the
 * screen stack and the button's own Navigating flag. A button starts a routine on a click and
 * ignores further clicks until that routine ends, whether it succeeded, was rejected or had
 * nothing to do. Buttons made by hand need one frame before the first click, because the click is
 * bound then. Settle runs a started navigation to its end, so tests that leave it out look at the
 * state in the middle.
 */
#include "tests/hud/navigation/NavigationTestFixture.h"

#include "core/features/NoChallenges.h"
#include "engine/ui/Button.h"
#include "hud/navigation/buttons/NavigateHome.h"
#include "hud/navigation/buttons/NavigateToChallenge.h"
#include "widgets/navigation/NavigateBack.h"
#include "widgets/navigation/NavigationButtonBase.h"

namespace VarkoTest::Nav {
namespace {

using Varko::Navigation::NavigationButtonBase;

// Puts the Button on the object before the navigation component, which has to share the object
// with it. ButtonOf depends on this pairing.
template <typename T>
T* MakeButton(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddComponent<Engine::Button>();
    return object->AddComponent<T>();
}

// Dereferences the result directly, so the object must carry a Button.
Engine::Button& ButtonOf(NavigationButtonBase& navigation) { return *navigation.GetGameObject().GetComponent<Engine::Button>(); }

// The second press is dropped by the button itself. Had it reached the manager during the
// navigation, a rejection error would have been logged, as in the test for a competing navigation
// below.
TEST_F(NavigationTest, TwoPressesInOneFrameStartOneNavigation) {
    auto* home = MakeButton<Varko::Navigation::NavigateHome>("Home");
    Step();  // the click is bound on the first frame
    ButtonOf(*home).Click();
    ButtonOf(*home).Click();
    EXPECT_EQ(CountLogged("[NavigationManager] [NavigateHome]"), 1U);
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(home->Navigating());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(home->Navigating());
    ButtonOf(*home).Click();
    EXPECT_EQ(CountLogged("[NavigationManager] [NavigateHome]"), 2U);
}

// While the counter is above zero the press never reaches the manager. The button is ready again
// without a frame, so the second press works as soon as the counter is back at 0.
TEST_F(NavigationTest, BackDuringAnImportantAnimationDoesNothingAndIsReadyAgain) {
    auto* back = MakeButton<Varko::Navigation::NavigateBack>("Back");
    Step();
    context.counters.SetValue(Varko::Core::CounterID::NumImportantAnimations, 1);
    ButtonOf(*back).Click();
    EXPECT_EQ(CountLogged("[NavigationManager] [NavigateBack]"), 0U);
    EXPECT_FALSE(back->Navigating());
    context.counters.SetValue(Varko::Core::CounterID::NumImportantAnimations, 0);
    ButtonOf(*back).Click();
    EXPECT_EQ(CountLogged("[NavigationManager] [NavigateBack]"), 1U);
}

TEST_F(NavigationTest, HomeDuringAnotherNavigationIsRejectedAndReadyAgain) {
    auto* home = MakeButton<Varko::Navigation::NavigateHome>("Home");
    Step();
    // Left unsettled on purpose, so this navigation is still running when the home button is
    // pressed.
    manager->NavigateToBandit();
    ButtonOf(*home).Click();
    EXPECT_EQ(Errors(), std::vector<std::string>{"[NavigationManager] Navigation attempt rejected"});
    EXPECT_TRUE(home->Navigating());  // a rejected request ends the button's routine after a frame
    Step();
    EXPECT_FALSE(home->Navigating());
}

// The back button of the slot screen is destroyed by the navigation it starts.
TEST_F(NavigationTest, AButtonDestroyedByItsNavigationStaysQuiet) {
    manager->NavigateHome();
    ASSERT_TRUE(Settle());
    // The second argument is how the stack disposes of this content: it destroys the root, and the
    // back button goes with it while its own routine is under way.
    manager->PushContent(Engine::Templates::Instantiate(Varko::Navigation::NavigationTemplates::PLACEHOLDER_BANDIT),
                         [](Engine::GameObject* root) { Engine::Object::Destroy(root); });
    Step();
    Engine::GameObject* back = Top()->Find("ButtonBack");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GlobalMap(Clone)"});
    EXPECT_EQ(FindRoot("Bandit"), nullptr);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

TEST_F(NavigationTest, TheMapsSlotMachineButtonEntersTheSlotMachine) {
    manager->NavigateHome();
    ASSERT_TRUE(Settle());
    Engine::GameObject* button = Top()->Find("ButtonBandit");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(Settle());
    // Entering the slot machine keeps the map on the stack below it, only inactive, so that going
    // back can show it again.
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"GlobalMap(Clone) (inactive)", "BanditScreen"}));
}

// Records the ids it is asked to enter and returns an empty handle, which gives the button nothing
// to wait for.
class FakeChallenges final : public Varko::Features::NoChallenges {
public:
    Varko::Features::ChallengeId LastNavigatedTo() override { return Varko::Features::ChallengeId(7); }
    Engine::RoutineHandle NavigateToLocation(Varko::Features::ChallengeId id) override {
        entered.push_back(id.Value);
        return {};
    }
    std::vector<std::int32_t> entered;
};

// The first half has no module registered: the press logs an error and the button is free at once.
// The second half registers the fake and expects its fixed id 7 to be passed on.
TEST_F(NavigationTest, TheChallengeButtonEntersTheLastChallengeAndWithoutTheModuleDoesNothing) {
    auto* without = MakeButton<Varko::Navigation::NavigateToChallenge>("Challenge");
    Step();
    ButtonOf(*without).Click();
    EXPECT_EQ(Errors(), std::vector<std::string>{"[NavigateToChallenge] [NavigateRoutine] no challenge module"});
    EXPECT_FALSE(without->Navigating());

    FakeChallenges challenges;
    // The key is the interface type, not the fake's own type, because modules are looked up by
    // interface.
    context.modules[std::type_index(typeid(Varko::Features::IChallenges))] = &challenges;
    auto* with = MakeButton<Varko::Navigation::NavigateToChallenge>("Challenge");
    Step();
    ButtonOf(*with).Click();
    EXPECT_EQ(challenges.entered, std::vector<std::int32_t>{7});
    Step();
    EXPECT_FALSE(with->Navigating());
}

// Two presses in one frame log twice here, unlike the home button's, because this routine ends
// inside the click and leaves nothing to block the second press.
TEST_F(NavigationTest, ABaseButtonLogsThatItsNavigationIsMissingOnEveryPress) {
    auto* plain = MakeButton<NavigationButtonBase>("Plain");
    Step();
    ButtonOf(*plain).Click();
    ButtonOf(*plain).Click();
    EXPECT_EQ(CountLogged("[NavigationButtonBase] [NavigateRoutine] Not implemented"), 2U);
    EXPECT_FALSE(plain->Navigating());
}

}  // namespace
}  // namespace VarkoTest::Nav
