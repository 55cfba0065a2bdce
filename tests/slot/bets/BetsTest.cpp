/*
 * Checks how a slot bet is chosen, shown and announced. In the controller tests, messages from a
 * simulated server supply the bet list and limits, an entry or a click picks a bet, and a
 * recording raid view reveals what was passed on. The static prevBet holds a choice across
 * entries, so it is reset for each controller test. The view tests work without that controller
 * and advance by simulated frames, direct calls or raid events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/actions/ActionQueue.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "slot/bets/BanditBetController.h"
#include "slot/bets/BanditBetsCoins.h"
#include "slot/bets/BetButton.h"
#include "slot/bets/BetInfoView.h"
#include "slot/bets/IRaidTargetBet.h"
#include "slot/bets/RaidTargetView.h"
#include "slot/machine/BanditViewContext.h"
#include "slot/screen/BanditTemplates.h"
#include "core/features/IActionTargets.h"
#include "core/features/IUserView.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Player.h"
#include "tests/slot/machine/BanditFixture.h"

namespace VarkoTest {
namespace {

using Varko::Bandit::BanditBetController;

// Records what the controller sends to the raid target, in order. HideBet leaves shown untouched,
// so shown.back() is still the last bet passed after a hide.
struct RaidBet final : Varko::Bandit::IRaidTargetBet {
    void SetBet(std::int32_t bet, bool forcing) override { shown.push_back({bet, forcing}); }
    void HideBet() override { ++hidden; }
    std::vector<std::pair<std::int32_t, bool>> shown;
    int hidden = 0;
};

class BetsTest : public BanditTest {
protected:
    BetsTest() : queue(counters), controller(*bandit, queue) {
        // prevBet is static and would carry one test's choice into the next. At -1 nothing is
        // chosen, and EnterBet falls back to the slot's last bet.
        BanditBetController::prevBet = -1;
        StartBandit();
        SendClientConfig(R"({"bandit":{"energyBets":[{"Energy":0,"Bets":[1,2,3,5,10]}]}})");
        SendEnergy(40);
        Engine::GameObject* object = Engine::GameObject::Create("Bet");
        object->AddComponent<Engine::Button>();
        Engine::GameObject::Create("Count", object)->AddComponent<Varko::Framework::TextFormatEntity>();
        button = object->AddComponent<Varko::Bandit::BetButton>();
        controller.SetViews(button, nullptr, &raid);
    }

    // Replays an entry before the click: the slot reports current as its last bet under maxBet,
    // EnterBet adopts it, and one click moves on. prevBet gets the same value because an earlier
    // choice would override the last bet.
    [[nodiscard]] std::int32_t ClickFrom(std::int32_t current) {
        BanditBetController::prevBet = current;
        SendSlot(kMain, 0, maxBet, current);
        controller.EnterBet();
        controller.OnBetClick(false, false);
        return controller.CurrentBet();
    }

    // Must stay declared before controller, whose constructor receives it: members are built in
    // declaration order, whatever the initializer list says.
    Varko::Core::ActionQueue queue;
    BanditBetController controller;
    Varko::Bandit::BetButton* button = nullptr;
    RaidBet raid;
    std::int32_t maxBet = 10;
};

TEST_F(BetsTest, TheBetButtonCyclesThroughTheListUnderTheHighestBet) {
    struct Case {
        std::int32_t maxBet;
        std::int32_t current;
        std::int32_t next;
    };
    // The configured list is 1, 2, 3, 5, 10. From 10 the click wraps to 1. 7 is not listed and
    // leads to the second entry, 2, not to the next higher 10. A maximum of 3 leaves 1, 2, 3, so 3
    // wraps to 1 instead of reaching 5.
    for (const Case c : {Case{10, 10, 1}, Case{10, 7, 2}, Case{10, 3, 5}, Case{3, 2, 3}, Case{3, 3, 1}}) {
        maxBet = c.maxBet;
        EXPECT_EQ(ClickFrom(c.current), c.next) << "max " << c.maxBet << ", from " << c.current;
        EXPECT_EQ(BanditBetController::prevBet, c.next);
    }
    EXPECT_GE(raid.hidden, 1) << "a click hides the raid target's bet";
    // The last case left the bet at 1 under a maximum of 3, so an accepted click would show up
    // here as 2 or 3.
    controller.OnBetClick(true, false);
    controller.OnBetClick(false, true);
    EXPECT_EQ(controller.CurrentBet(), 1) << "ignored while spinning or on auto-spin";
}

TEST_F(BetsTest, TheEntryBetIsTheLastUnlessOneWasChosen) {
    SendSlot(kMain, 0, 10, 2);
    EXPECT_EQ(controller.EnterBet(), 2);
    BanditBetController::prevBet = 5;
    EXPECT_EQ(controller.EnterBet(), 5);
    // A chosen bet beats the last bet of 2 but not the slot's limit: 50 comes back as 10, and the
    // raid view gets that capped value with forcing true.
    BanditBetController::prevBet = 50;
    EXPECT_EQ(controller.EnterBet(), 10) << "capped at the highest bet";
    ASSERT_FALSE(raid.shown.empty());
    EXPECT_EQ(raid.shown.back(), (std::pair<std::int32_t, bool>{10, true}));
    controller.OnBetInfoHidden(3);
    EXPECT_EQ(raid.shown.back(), (std::pair<std::int32_t, bool>{3, false}));
}

class BetViewsTest : public EngineTest {
protected:
    BetViewsTest() { Varko::Bandit::BanditTemplates::RegisterAll(); }
    ~BetViewsTest() override {
        // Scenes go first, while the templates their objects were built from are still registered.
        Engine::SceneManager::ClearScenes();
        Engine::Templates::Clear();
    }
};

// The bet pop-up as the slot screen carries it: seen from the click, its time runs once its
// appear animation has ended, and the end of its disappear animation reports the bet; a click
// while it disappears brings it back without that report.
TEST_F(BetViewsTest, TheBetPopUpStaysItsLifetimeAfterAppearingAndReportsTheEndOfItsDisappearing) {
    Engine::GameObject* object = Engine::Templates::Instantiate(Varko::Bandit::BanditTemplates::BET_INFO);
    ASSERT_NE(object, nullptr);
    auto* view = object->GetComponent<Varko::Bandit::BetInfoView>();
    ASSERT_NE(view, nullptr);
    const auto seen = [object] { return Engine::CanvasGroup::EffectiveAlpha(*object) > 0.0F && Engine::CanvasGroup::AllowsRaycasts(*object); };
    std::vector<std::int32_t> hidden;
    view->HideEvent.Subscribe([&](std::int32_t bet) { hidden.push_back(bet); });
    Step(0.05, 2);
    EXPECT_FALSE(seen()) << "hidden until a click";

    view->Show(5);
    Step(0.05, 1);
    EXPECT_TRUE(seen());
    EXPECT_FALSE(view->TimerRun()) << "the timer waits for the appear animation";
    // Six frames of 0.05 s give the appear animation 0.3 s more. The one-second lifetime starts at
    // its end, so 0.8 s later the view is still up, and after 1.1 s it is not.
    Step(0.05, 6);
    EXPECT_TRUE(view->TimerRun()) << "appeared";
    Step(0.1, 8);
    EXPECT_TRUE(view->Visibility()) << "within its second";
    Step(0.1, 3);
    EXPECT_FALSE(view->Visibility()) << "its second is over";
    EXPECT_TRUE(seen()) << "disappearing";
    EXPECT_TRUE(hidden.empty());
    Step(0.05, 7);
    EXPECT_FALSE(seen());
    EXPECT_EQ(hidden, (std::vector<std::int32_t>{5}));

    // A click while it disappears: back in, and no report until it has gone again.
    view->Show(3);
    // Stops at the start of the disappearance, so that the next Show interrupts it. The first 10
    // frames run whatever Visibility says, and the limit of 60 frames, 3 s, makes a view that
    // never hides fail the assertion below instead of looping forever.
    for (int frame = 0; frame < 60 && (frame < 10 || view->Visibility()); ++frame) Step(0.05, 1);
    ASSERT_FALSE(view->Visibility());
    Step(0.05, 1);
    ASSERT_TRUE(seen()) << "disappearing";
    view->Show(3);
    Step(0.05, 8);
    EXPECT_TRUE(seen());
    EXPECT_TRUE(view->Visibility());
    EXPECT_EQ(hidden, (std::vector<std::int32_t>{5}));
    // 1.5 s covers the rest of the lifetime and the disappear animation. Show(3) ran twice but 3
    // is reported once, since the interrupted disappearance never reached its end.
    Step(0.1, 15);
    EXPECT_FALSE(seen());
    EXPECT_EQ(hidden, (std::vector<std::int32_t>{5, 3}));
}

TEST_F(BetViewsTest, ChallengeCoinBetsKeepTheAllowedEntries) {
    Engine::GameObject* object = Engine::GameObject::Create("Coins");
    auto* coins = object->AddComponent<Varko::Bandit::BanditBetsCoins>();
    // The last argument caps the list, so 3 drops the entries 5 and 10. The wanted bet of 5 is
    // then missing, and the selection falls back to index 0.
    coins->Init({1, 2, 3, 5, 10}, 1000, 5, 3);
    EXPECT_EQ(coins->Bets(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(coins->CurIndex(), 0);
    EXPECT_EQ(coins->Bet(), 1);
    coins->Init({1, 2, 3, 5, 10}, 1000, 2, 10);
    EXPECT_EQ(coins->Bet(), 2);
    coins->OnClickPrev();
    EXPECT_EQ(coins->Bet(), 1);
    coins->OnClickPrev();
    EXPECT_EQ(coins->Bet(), 10) << "wraps around";
    coins->SetBetValue(3);
    EXPECT_EQ(coins->Bet(), 3);
    // With an empty list Bet answers 1, whatever bet was wanted.
    coins->Init({}, 1000, 2, 10);
    EXPECT_EQ(coins->Bet(), 1) << "no entries";
}

TEST_F(BetsTest, TheHigherBetsNoticeNamesTheHighestBetUnlessTheButtonJustAppeared) {
    Engine::Templates::Register("Test/BetNotice", [](Engine::GameObject& root) {
        root.AddComponent<Varko::Framework::TextFormatEntity>();
    });
    controller.betChangedNotification = "Test/BetNotice";
    int shown = 0;
    controller.noticeShown = [&] { ++shown; };
    controller.CheckHigherBets(true, false);  // the bet container has just appeared
    queue.Bump();
    EXPECT_EQ(shown, 1);
    SendEnergy(45);
    // Energy of 45 and 46 both meet the new threshold of 44, whose list adds 20. The highest bet
    // thus rises from 10 to 20, which the next check picks up.
    SendClientConfig(R"({"bandit":{"energyBets":[{"Energy":0,"Bets":[1,2,3,5,10]},{"Energy":44,"Bets":[1,2,3,5,10,20]}]}})");
    SendEnergy(46);
    controller.CheckHigherBets(true, true);
    // The queue was built on these same counters, so an open pop-up holds the notice back. It is
    // not lost: the first Bump after the count drops again runs it.
    counters.Increment(Varko::Core::CounterID::NumActivePopUps, 1);
    queue.Bump();
    EXPECT_EQ(shown, 1) << "waits while a pop-up is open";
    counters.Increment(Varko::Core::CounterID::NumActivePopUps, -1);
    queue.Bump();
    EXPECT_EQ(shown, 2);
    controller.CheckHigherBets(true, true);
    queue.Bump();
    EXPECT_EQ(shown, 2) << "the increase is read once";
    Engine::Templates::Unregister("Test/BetNotice");
}

// HasTarget follows target, with 0 meaning none. Setting target or bank notifies nobody; the test
// has to invoke updated itself.
struct Raid final : Varko::Features::IActionRaid {
    [[nodiscard]] std::int32_t LocationId() const override { return 0; }
    [[nodiscard]] bool HasTarget() const override { return target != 0; }
    [[nodiscard]] std::int64_t TargetId() const override { return target; }
    [[nodiscard]] std::int64_t Bank() const override { return bank; }
    Engine::Event<>& UpdatedEvent() override { return updated; }
    std::int64_t target = 0;
    std::int64_t bank = 0;
    Engine::Event<> updated;
};

struct RaidContext final : Varko::Framework::IViewContext, Varko::Bandit::IBanditViewContext {
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return nullptr; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Features::IActionRaid* ActionRaidOrNull() override { return &raid; }
    Raid raid;
};

struct UserView final : Engine::Component, Varko::Features::IUserView {
    ENGINE_CLONEABLE(UserView)
    void ShowUser(std::int64_t userId) override { shown = userId; }
    void AvatarSetActive(bool active) override { avatar = active; }
    std::int64_t shown = 0;
    bool avatar = true;
};

TEST_F(BanditTest, TheRaidTargetViewFollowsTheRaidAndShowsBetsAboveOne) {
    RaidContext context;
    Varko::Framework::GameBehaviour::SetContext(&context);
    Varko::Framework::Contexts::Register<Varko::Bandit::IBanditViewContext>(context);
    Engine::Player enginePlayer{clock};
    Engine::GameObject* object = Engine::GameObject::Create("RaidTarget");
    // Kept inactive while the animator, user widget and label are attached, so the view has all
    // its references when it is first activated. That activation alone must hide the widget, since
    // no raid event has been sent yet.
    object->SetActive(false);
    auto* view = object->AddComponent<Varko::Bandit::RaidTargetView>();
    auto* animator = object->AddComponent<Engine::Animator>();
    auto controller = Engine::AnimatorController::Create("RaidTarget");
    controller->AddParameter("BetVisibility", Engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter("BetForcing", Engine::AnimatorControllerParameterType::Bool);
    animator->SetRuntimeAnimatorController(controller);
    view->animator = animator;
    Engine::GameObject* widget = Engine::GameObject::Create("User", object);
    auto* user = widget->AddComponent<UserView>();
    view->userWidget = widget;
    view->labelBank = Engine::GameObject::Create("Bank", object)->AddComponent<Varko::Framework::TextFormatEntity>();
    object->SetActive(true);
    EXPECT_FALSE(widget->ActiveSelf()) << "no target: no user";
    context.raid.target = 77;
    context.raid.bank = 1'500'000;
    context.raid.updated.Invoke();
    EXPECT_TRUE(widget->ActiveSelf());
    EXPECT_EQ(user->shown, 77);
    std::vector<Varko::Framework::TextFormatItem> bank;
    view->labelBank.Get()->GetFormatItems(bank);
    ASSERT_EQ(bank.size(), 1U);
    EXPECT_EQ(bank[0].numval1, 1'500'000);
    struct Case {
        std::int32_t bet;
        bool forcing;
        bool visible;
        bool forced;
    };
    for (const Case c : {Case{1, true, false, false}, Case{3, false, true, false}, Case{5, true, true, true}}) {
        // Clears the flag between cases, so a forced bet cannot leak into the next one. A bet of 1
        // stays hidden and unforced even when forcing is asked for.
        view->SetBetForcing(false);
        view->SetBet(c.bet, c.forcing);
        EXPECT_EQ(view->BetVisibility(), c.visible) << c.bet;
        EXPECT_EQ(view->BetForcing(), c.forced) << c.bet;
    }
    view->HideBet();
    EXPECT_FALSE(view->BetVisibility());
    view->AvatarSetActive(false);
    EXPECT_FALSE(user->avatar);
    // The raid outlives the view here. A subscription left behind would make the next Invoke call
    // into a destroyed object.
    Engine::Object::DestroyImmediate(object);
    context.raid.updated.Invoke();  // no view left to repaint
    Varko::Framework::GameBehaviour::SetContext(nullptr);
}

}  // namespace
}  // namespace VarkoTest
