// The attack and raid result windows: the ladder's labels, the counting through the window's
// animator, the close with its VIP offer, the guards, and what hiding does (collect, back,
// interstitial).

#include <gtest/gtest.h>

#include "assets/text/TextFormatEntity.h"
#include "locations/attack/ActionAttack.h"
#include "locations/attack/MinigameResultPopup.h"
#include "locations/attack/MinigameResultTemplates.h"
#include "locations/raid/ActionRaid.h"
#include "popups/templates/PopUpTemplates.h"
#include "widgets/counters/TweenCounter.h"
#include "widgets/users/UserWidget.h"

#include "tests/locations/attack/MinigameScreenFixture.h"
#include "tests/support/assets/GroupShown.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using Varko::Ads::InterstitialPlacement;
using Varko::Core::CounterID;
using Varko::Locations::ActionAttack;
using Varko::Locations::ActionRaid;
using Varko::Locations::MinigameResultPopup;
using Varko::Locations::MinigameResultTemplates;
using Varko::Locations::RaidResultPopup;

// The ids differ so that SentOn can tell the attack's actions from the raid's when both items
// exist in one test.
constexpr std::int32_t kAttackItem = 50;
constexpr std::int32_t kRaidItem = 60;
constexpr const char* kAttackWindow = "Test/AttackResult.prefab";
constexpr const char* kRaidWindow = "Test/RaidResult.prefab";

class MinigameResultTest : public MinigameScreenTest {
protected:
    MinigameResultTest() {
        // Open dereferences what Find returns, so both paths must be registered before a test body
        // runs.
        Engine::Templates::Register(kAttackWindow, &MinigameResultTemplates::BuildAttackTemplate);
        Engine::Templates::Register(kRaidWindow, &MinigameResultTemplates::BuildRaidTemplate);
    }

    /// The active attack item with its ladder (`steps` percents), `taken` steps taken, a skip
    /// price, a reward of `reward` (its base as well) at bet `bet` and chain factor `chain`.
    void Attack(std::initializer_list<std::int32_t> steps, std::int32_t taken, std::int32_t bet = 1, std::int32_t chain = 1,
                std::int32_t reward = 400, bool nextAdvert = false) {
        auto list = List();
        LocItems::Item& item = Add(*list, kAttackItem, kAttackType, {.active = true});
        if (nextAdvert) {
            auto* flag = item.add_flag();
            flag->set_id("hasNextAdv");
            flag->set_value(true);
        }
        // The target player's id: the window's user widget is expected to show 5.
        item.set_num3(5);
        Named(item, "bet", bet);
        Named(item, "chainFactor", chain);
        Named(item, "advBonusIdx", taken);
        Named(item, "advSkipCost", Packed(ItemType::diamonds, 2));
        Named(item, "baseRewardType", Packed(ItemType::coins, 0));
        Named(item, "baseRewardCount", reward);
        // Base and final reward are equal here, so the ladder's steps do not change the amount by
        // themselves; a test passes the amount it wants to see.
        Named(item, "baseRewardBase", reward);
        int i = 0;
        // The steps become numbered values: {50, 100} sets advBonusInPercent0 to 50 and
        // advBonusInPercent1 to 100.
        for (const std::int32_t step : steps) Named(item, "advBonusInPercent" + std::to_string(i++), step);
        Send(list);
        // A target with one building of level 1 follows only while the controller is not active.
        // Calling Attack again on an active controller therefore just refreshes the item, as a
        // server answer would.
        if (!attack.Active) Receive(TargetInfo<com::brisenkovald::game::protocol::MsgActionShared::AttackInfo>(0, {1}));
    }

    MinigameResultPopup& Open(const char* path) {
        Engine::GameObject* object = Engine::Object::Instantiate(*Engine::Templates::Find(path));
        // The frame lets the window run its first update before the test looks at it. The scene
        // owns the window, so the reference is good only until the window is destroyed.
        Frame();
        return *object->GetComponent<MinigameResultPopup>();
    }

    /// Hides the window through its animation (the hide's end runs `OnHided`).
    void Close(MinigameResultPopup& window) {
        window.HideAndDestroy();
        // Six frames of 0.1 s give the hide animation 0.6 s to reach its end.
        Frame(0.1, 6);
    }

    [[nodiscard]] static std::string LabelText(const MinigameResultPopup& window, std::size_t i) {
        return window.bonuses[i]->GetFormatItems().Get(0).ToString();
    }
    // This is the number painted at the moment, which runs behind PointValue, the target, while
    // the counter is moving.
    [[nodiscard]] static std::int64_t Shown(const MinigameResultPopup& window) { return window.textCountBaseState->PaintedVal(); }

};

TEST(MinigameResultLabelTest, StepsBelowAHundredArePercentsTheOthersFactors) {
    // From 100 percent on, the label is the total factor, 1 + percent / 100: 100 gives ×2 and 150
    // gives ×2.5. Below that the bare percentage is kept.
    EXPECT_EQ(MinigameResultPopup::LadderLabel(50), "+50%");
    EXPECT_EQ(MinigameResultPopup::LadderLabel(100), "×2");
    EXPECT_EQ(MinigameResultPopup::LadderLabel(150), "×2.5");
}

TEST_F(MinigameResultTest, ALadderLongerThanItsLabelsIsLoggedAndTheLabelsFilled) {
    // Four steps meet three labels: the first three are written, the 200 has no label to go to,
    // and the mismatch is logged once.
    Attack({50, 100, 150, 200}, 0);
    MinigameResultPopup& window = Open(kAttackWindow);
    EXPECT_EQ(LoggedStartingWith("[AttackResultPopup] [UpdateState] Unexpected amount of bonuses. Expected: 3. Actual: 4."), 1U);
    EXPECT_EQ(LabelText(window, 0), "+50%");
    EXPECT_EQ(LabelText(window, 1), "×2");
    EXPECT_EQ(LabelText(window, 2), "×2.5");
}

TEST_F(MinigameResultTest, TheFirstShowingCountsThroughTheBetAndTheComboBeforeCloseIsAllowed) {
    // With a reward of 400, a bet of 2 and a chain factor of 2, the count starts at 400 / (2 * 2)
    // = 100, doubles to 200 for the bet and again to 400 for the chain.
    Attack({50, 100}, 0, 2, 2);
    MinigameResultPopup& window = Open(kAttackWindow);
    EXPECT_TRUE(window.CloseButtonBlocked());
    EXPECT_TRUE(window.AnimationActive());
    // The counter's targets, frame by frame: before both factors, before the chain factor, the
    // whole base reward (the window animator's bet and combo states).
    std::vector<std::int64_t> targets{window.textCountBaseState->PointValue()};
    // Eighty frames of 0.05 s cover 4 s, enough for the whole count. A target is stored only when
    // it differs from the last one, so each stage appears once however many frames it lasts.
    for (int frame = 0; frame < 80; ++frame) {
        // Frame 30 is 1.5 s in, while the count is still running.
        if (frame == 30) {
            window.OnCloseClick();
            EXPECT_FALSE(window.Hiding()) << "closing waits for the counting";
        }
        Frame(0.05);
        if (window.textCountBaseState->PointValue() != targets.back()) targets.push_back(window.textCountBaseState->PointValue());
    }
    EXPECT_EQ(targets, (std::vector<std::int64_t>{100, 200, 400}));
    EXPECT_EQ(Shown(window), 400);
    EXPECT_FALSE(window.CloseButtonBlocked());
    EXPECT_FALSE(window.AnimationActive());
}

// The window's parts show, and take presses, only while the window's flags hold: the factors above
// one, the collect once the counting is done, the advert ladder and the skip while steps remain
// (the watch button's video mark while an advert can be watched), the complete button once the
// ladder is climbed, the steps taken marked on their labels and the reward's raised badge.
TEST_F(MinigameResultTest, ThePartsOfTheWindowShowWithTheirFlags) {
    struct Case {
        std::int32_t taken;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // At a bet of 2 and a chain of 3 (the attack keeps its bet for the session): counted first,
    // then reopened once the ladder is climbed, with no counting.
    for (const Case& c : {Case{0, {"Bet", "Combo", "ButtonClose", "ButtonWatch", "ButtonWatch/Video", "Bonus0", "ButtonTool"},
                               {"ButtonComplete", "Accepted", "Bonus0/Reached", "Bonus1/Reached"}},
                          Case{1, {"ButtonWatch", "Accepted", "Bonus0/Reached"}, {"ButtonWatch/Video", "Bonus1/Reached"}},
                          Case{2, {"ButtonClose", "ButtonComplete", "ButtonWatch", "Accepted", "Bonus0/Reached", "Bonus1/Reached"},
                               {"Bet", "Combo", "ButtonTool", "Bonus2/Reached"}}}) {
        // The next-advert flag is set only for the first case, which is why the video mark is
        // expected there and expected hidden after one step. With two steps in the ladder, the
        // third label, Bonus2, must stay unmarked even when all steps are taken.
        Attack({50, 100}, c.taken, 2, 3, 400, c.taken == 0);
        MinigameResultPopup& window = Open(kAttackWindow);
        // Only the case without steps counts, so only there is a moment when the close and watch
        // buttons are hidden. The check needs this one short frame before the long wait below ends
        // the count.
        if (c.taken == 0) {
            Frame(0.05);
            EXPECT_TRUE(GroupHidden(window.GetGameObject().Find("ButtonClose"))) << "no collect while counting";
            EXPECT_TRUE(GroupHidden(window.GetGameObject().Find("ButtonWatch")));
        }
        Frame(0.05, 80);
        for (const char* part : c.shown) EXPECT_TRUE(GroupShown(window.GetGameObject().Find(part))) << part << " taken " << c.taken;
        for (const char* part : c.hidden) EXPECT_TRUE(GroupHidden(window.GetGameObject().Find(part))) << part << " taken " << c.taken;
        // The window is destroyed directly, without HideAndDestroy and its animation, and a frame
        // passes before the next case opens its own.
        Engine::Object::Destroy(&window.GetGameObject());
        Frame();
    }
}

TEST_F(MinigameResultTest, ReopeningAfterAStepSkipsTheCounting) {
    // One step already taken marks this as a reopening: both flags are clear right after the first
    // frame, although bet and chain factor are above one.
    Attack({50, 100}, 1, 2, 2, 600);
    MinigameResultPopup& window = Open(kAttackWindow);
    EXPECT_FALSE(window.CloseButtonBlocked());
    EXPECT_FALSE(window.AnimationActive());
    Frame(0.1, 12);
    EXPECT_EQ(Shown(window), 600);
}

TEST_F(MinigameResultTest, CloseOffersTheVipModeOnceAfterAStepAndNeverUnderTheGuard) {
    Attack({50, 100}, 1);
    attack.BuySkipAds();  // a bonus request on its way
    MinigameResultPopup& window = Open(kAttackWindow);
    // Taken after BuySkipAds, so the count already includes that request; an equal count later
    // shows that neither the tool nor the watch button sent anything more.
    const std::size_t sent = SentOn(kAttackItem).size();
    window.OnCloseClick();
    window.OnToolClick();
    window.OnShowAdv();
    EXPECT_EQ(results.vipOffers, 0) << "the guard blocks close";
    EXPECT_EQ(SentOn(kAttackItem).size(), sent) << "and the tool";
    EXPECT_FALSE(window.Hiding());

    // The controller is active by now, so this only sends the item list again.
    Attack({50, 100}, 1);  // the answer lifts the guard
    window.OnCloseClick();
    EXPECT_EQ(results.vipOffers, 1);
    EXPECT_EQ(Counter(CounterID::NumVipOfferFromMinigames), 1);
    EXPECT_FALSE(window.Hiding()) << "the window waits for the offer";
    // The context kept the offer's completion callback; calling it plays the player closing the
    // offer, and only then does the window start to hide.
    results.vipClosed();
    EXPECT_TRUE(window.Hiding());

    // The counter stands at 1 from the first offer, so this window hides on the press although a
    // step is taken and the VIP mode is off.
    MinigameResultPopup& again = Open(kAttackWindow);
    again.OnCloseClick();
    EXPECT_EQ(results.vipOffers, 1) << "once per run of the counter";
    EXPECT_TRUE(again.Hiding());
}

TEST_F(MinigameResultTest, CloseWithoutAStepOrWithTheVipModeOnHidesAtOnce) {
    // Each pass leaves one reason for not offering: first no step with the VIP mode off, then a
    // step with the mode on.
    for (const bool vip : {false, true}) {
        results.premium.enabled = vip;
        Attack({50, 100}, vip ? 1 : 0);
        MinigameResultPopup& window = Open(kAttackWindow);
        // The pass without a step counts first and blocks the close button; 40 frames of 0.1 s let
        // that finish before the press.
        Frame(0.1, 40);
        window.OnCloseClick();
        EXPECT_TRUE(window.Hiding()) << vip;
        Close(window);
    }
    EXPECT_EQ(results.vipOffers, 0);
}

TEST_F(MinigameResultTest, TheToolSendsTheSkipOnceAndSetsTheGuard) {
    Attack({50, 100}, 1);
    MinigameResultPopup& window = Open(kAttackWindow);
    window.OnToolClick();
    // No answer arrives between the presses, so the guard set by the first one is still up and
    // swallows the second.
    window.OnToolClick();
    const auto sent = SentOn(kAttackItem);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.back().choice, 0);
    EXPECT_TRUE(attack.RequestGuard());
}

TEST_F(MinigameResultTest, TheWindowShowsTheTargetPlayerOrNobodyWithoutOne) {
    Attack({50}, 0);
    // Gives -1 when the widget was never given a format, which keeps that case apart from user 0,
    // the value expected when there is no target.
    const auto shownUser = [](const MinigameResultPopup& window) {
        const auto& format = window.attackedUser->Format();
        return format ? format->UserId : -1;
    };
    EXPECT_EQ(shownUser(Open(kAttackWindow)), 5);
    EXPECT_EQ(shownUser(Open(kRaidWindow)), 0) << "no raid item, no target";
}

TEST_F(MinigameResultTest, HidingCollectsNavigatesBackAndGivesAnInterstitialItsChance) {
    Attack({50}, 1);
    // A step is taken, so there is no count to wait for and the window can be hidden right away.
    Close(Open(kAttackWindow));
    const auto sent = SentOn(kAttackItem);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().choice, 4);
    EXPECT_EQ(results.backs, 1);
    EXPECT_EQ(results.interstitials, (std::vector<InterstitialPlacement>{InterstitialPlacement::Attack}));

    auto list = List();
    Add(*list, kRaidItem, kRaidType, {.claim = true}).set_num3(5);
    Send(list);
    MinigameResultPopup& raidWindow = Open(kRaidWindow);
    // The raid window gets the same 4 s before its close button is pressed.
    Frame(0.1, 40);
    raidWindow.OnCloseClick();
    Close(raidWindow);
    ASSERT_FALSE(SentOn(kRaidItem).empty());
    // Collecting is choice 2 on a raid item but choice 4 on an attack item. The recorder is shared
    // by both windows, so the back count goes on from 1 to 2.
    EXPECT_EQ(SentOn(kRaidItem).back().choice, 2);
    EXPECT_EQ(results.backs, 2);
    EXPECT_EQ(results.interstitials.back(), InterstitialPlacement::Raid);
}

TEST_F(MinigameResultTest, TheFactoryOpensTheRaidWindowWithItsTitle) {
    const std::string field(MinigameResultTemplates::RAID_FIELD);
    // The factory finds the window through the config field, so the template must be registered
    // under the path derived from that field, and the field filled, before the first call.
    Engine::Templates::Register(Varko::Core::PopUpTemplates::ConfigTemplatePath(field), &MinigameResultTemplates::BuildRaidTemplate);
    Varko::Core::PopUpTemplates::FillGameConfigField(*config, field);
    for (const bool perfect : {true, false}) {
        MinigameResultTemplates::ShowRaidResultPopup(factory, perfect);
        Frame();
        auto* window = Find<RaidResultPopup>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->textTitle->GetFormatItems().Get(0).ToString(),
                  perfect ? RaidResultPopup::TITLE_PERFECT : RaidResultPopup::TITLE_NORMAL);
        // Removed at once rather than by Destroy, so that Find in the second pass cannot return
        // the window with the first title.
        Engine::Object::DestroyImmediate(&window->GetGameObject());
    }
}

}  // namespace
}  // namespace VarkoTest
