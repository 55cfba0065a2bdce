/*
 * Checks the quest window against its three inputs: the quest items, the collected count in
 * storage and the player's presses. On opening, the bar starts from the stored count and runs to
 * the current one once the window has shown; a complete quest instead hands over to the chest
 * pop-up. Claiming a task opens the claim pop-up at once, but the row and then the header move
 * only after it has closed, so those tests advance time in small steps between checks. The last
 * test covers the HUD icon that opens the window.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "progression/dailyquest/view/DailyQuestChestPopup.h"
#include "progression/dailyquest/view/DailyQuestIcon.h"
#include "progression/dailyquest/view/DailyQuestPopup.h"
#include "progression/dailyquest/view/DailyQuestProgressBar.h"
#include "progression/dailyquest/view/DailyQuestTaskWidget.h"
#include "progression/dailyquest/view/DailyQuestTemplates.h"
#include "tests/progression/dailyquest/QuestTestItems.h"
#include "tests/support/assets/GroupShown.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using Varko::DailyQuest::View::DailyQuestPopup;
using Varko::DailyQuest::View::DailyQuestTemplates;

class DailyQuestPopupTest : public QuestTest {
protected:
    DailyQuestPopupTest() { StartQuest(); }

    // Two frames are enough for the widgets to start and be laid out but not for the show
    // animation to end, so tests that need the window fully shown wait another 0.3 s.
    DailyQuestPopup& Open() {
        DailyQuestPopup* window = quest.PopupFactory().ShowDailyQuestPopup();
        EXPECT_NE(window, nullptr);
        Frames(2);  // started and laid out
        return *window;
    }
    // Fill of the header bar as a fraction: one of three collected tasks gives 1/3.
    static float Bar(const DailyQuestPopup& window) { return window.progressBar->Value(); }
    /// "Bubble" fired: the trigger waits, or the chest already plays it.
    static bool Bubbled(const DailyQuestPopup& window) {
        return window.headerChest->IsTriggerSet("Bubble") || window.headerChest->GetCurrentAnimatorStateInfo(0).name == "Bubble";
    }
};

TEST_F(DailyQuestPopupTest, TheFirstOpeningShowsTheCountWithoutAnimationAndStoresIt) {
    // Nothing is in storage yet, so there is no earlier count to animate from. The bar goes
    // straight to 1/3 and the count 1 is written for the next opening.
    Send([](ItemList& list) {
        Quest(list, 3, 0b1);
        Tasks(list, 1);
    });
    DailyQuestPopup& window = Open();
    EXPECT_FLOAT_EQ(Bar(window), 1.0F / 3.0F);
    EXPECT_FALSE(window.progressBar->IsPlaying());
    EXPECT_EQ(storage.ints[DailyQuestPopup::CollectedTaskCountStorageKey], 1);
    ASSERT_EQ(window.Tasks().size(), 3U);
    EXPECT_EQ(window.progressBar->counterLabel->Text(), "1/3");
}

TEST_F(DailyQuestPopupTest, ClaimsElsewhereRunTheBarFromTheStoredCountAfterTheWindowHasShown) {
    // The player last saw 0 while the mask 0b11 says that two tasks are collected. The bar must
    // start at 0, wait for the window, and then run to 2/3.
    storage.ints[DailyQuestPopup::CollectedTaskCountStorageKey] = 0;
    Send([](ItemList& list) {
        Quest(list, 3, 0b11);
        Tasks(list, 2);
    });
    DailyQuestPopup* window = quest.PopupFactory().ShowDailyQuestPopup();
    ASSERT_NE(window, nullptr);
    Frames(2);
    EXPECT_FLOAT_EQ(Bar(*window), 0.0F) << "the count the player saw last";
    EXPECT_TRUE(Bubbled(*window)) << "the bar starts to move";
    EXPECT_TRUE(window->progressBar->Pause()) << "until the window has shown";
    Wait(0.3);  // shown
    EXPECT_FALSE(window->progressBar->Pause());
    Wait(3.5);
    EXPECT_FLOAT_EQ(Bar(*window), 2.0F / 3.0F);
    EXPECT_EQ(storage.ints[DailyQuestPopup::CollectedTaskCountStorageKey], 2);
}

TEST_F(DailyQuestPopupTest, ANewQuestStartsAtTheCollectedCount) {
    // The stored 3 belongs to the previous quest and is higher than the current 0. The bar does
    // not run backwards; it simply starts at 0.
    storage.ints[DailyQuestPopup::CollectedTaskCountStorageKey] = 3;
    Send([](ItemList& list) {
        Quest(list, 3, 0);
        Tasks(list, 0);
    });
    DailyQuestPopup& window = Open();
    EXPECT_FLOAT_EQ(Bar(window), 0.0F);
    EXPECT_FALSE(window.progressBar->IsPlaying());
    EXPECT_FALSE(Bubbled(window));
}

TEST_F(DailyQuestPopupTest, ACompleteQuestOpensTheChestFromTheHeaderAndCloses) {
    Send([](ItemList& list) {
        Quest(list, 3, 0b111, 2, true);
        Tasks(list, 3);
    });
    DailyQuestPopup& window = Open();
    // This object lives under the window, so it may be read only before the waits at the end,
    // during which the window closes.
    const Engine::GameObject& chest = window.headerChest->GetGameObject();
    EXPECT_TRUE(Seen(chest)) << "the chest waits in the header";
    Wait(0.3);  // shown: the chest pop-up opens
    EXPECT_FALSE(window.headerChest->GetBool("Visibility"));
    EXPECT_TRUE(GroupHidden(&chest)) << "the chest has left the header for its pop-up";
    // The window outlasts the opening of the chest pop-up for a moment; it hides only after a
    // delay of its own.
    EXPECT_TRUE(window.IsShowed());
    Wait(0.3);  // 0.25 s later the window hides
    // Either answer is fine, since at this point the window may be on its way out or already
    // destroyed.
    EXPECT_TRUE(window.Hiding() || quest.PopupFactory().DailyQuestPopupOrNull() == nullptr);
    Wait(0.5);
    EXPECT_EQ(quest.PopupFactory().DailyQuestPopupOrNull(), nullptr);
}

TEST_F(DailyQuestPopupTest, AClaimShowsItsRewardsAtOnceAndTheHeaderMovesAfterThePopUpHasClosed) {
    // The mask is empty, the current task is 1 and one task is done. Row 0 is finished but
    // unclaimed, row 1 is open and row 2 is locked.
    Send([](ItemList& list) {
        Quest(list, 3, 0, 1);
        Tasks(list, 1);
    });
    DailyQuestPopup& window = Open();
    Wait(0.3);
    auto* row = window.TaskWidgetOrNull(0);
    ASSERT_NE(row, nullptr);
    // The row's claim button is there while its reward waits, and goes once it is collected.
    const auto claimShown = [&] { return window.TaskWidgetOrNull(0)->claimButton->GetGameObject().ActiveSelf(); };
    EXPECT_TRUE(claimShown()) << "the done task's reward waits";
    const auto part = [&](int task, const char* name) { return window.TaskWidgetOrNull(task)->GetGameObject().Find(name); };
    EXPECT_TRUE(GroupShown(part(2, "Lock"))) << "a later task is locked";
    EXPECT_TRUE(GroupHidden(part(1, "Lock"))) << "the current one is open";
    EXPECT_TRUE(GroupHidden(part(0, "Lock")));
    EXPECT_TRUE(GroupHidden(part(0, "Collected")));
    // Fills the claim pop-up from the rewards the client already knows and sends Select for index
    // 0, without waiting for the grant.
    row->OnClaimReward();
    ASSERT_TRUE(window.claimRewardPopupItemOrBonusView->Pack());
    EXPECT_EQ(window.claimRewardPopupItemOrBonusView->Pack()->size(), 1U) << "before the server answers";
    EXPECT_TRUE(window.claimRewardPopupAnimator->GetBool("opened"));
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{kQuest, static_cast<std::int32_t>(ActionChoice::Select), 0}}));
    Send([](ItemList& list) { Quest(list, 3, 0b1, 1); });  // the server grants it
    // The grant reaches the row's animator while the pop-up is open, but only as justCollected.
    // The collected look is held back until the pop-up has closed.
    EXPECT_TRUE(window.TaskWidgetOrNull(0)->animator->GetBool("justCollected"));
    Frame();
    EXPECT_TRUE(GroupHidden(part(0, "Collected"))) << "not while the claim pop-up still shows the reward";

    window.CloseClaimRewardPopup();
    Wait(0.3);  // the closing animation ends: the row plays its collect animation
    EXPECT_FALSE(claimShown()) << "collected: nothing more to claim";
    EXPECT_TRUE(window.TaskWidgetOrNull(0)->animator->GetBool("collecting"));
    Frame();
    EXPECT_TRUE(GroupShown(part(0, "CollectEffect")));
    EXPECT_TRUE(GroupShown(part(0, "Collected")));
    // The row goes first. The header still shows the old count of 0 so that its movement does not
    // overlap with the row's collect animation.
    EXPECT_FALSE(window.progressBar->IsPlaying());
    EXPECT_EQ(window.CollectedTaskCount(), 0);
    // The two waits bracket the 0.8 s delay. A little over 0.9 s has passed since
    // CloseClaimRewardPopup at the first check, part of it spent on the closing animation, and
    // about 1.2 s at the second.
    Wait(0.6);
    EXPECT_EQ(window.CollectedTaskCount(), 0) << "not yet 0.8 s after the pop-up has closed";
    Wait(0.3);
    EXPECT_EQ(window.CollectedTaskCount(), 1);
    EXPECT_TRUE(window.progressBar->IsPlaying());
}

// The claim pop-up's rewards and Take button are there only while it is open: closed, and while
// it closes, the player neither sees them nor presses Take.
TEST_F(DailyQuestPopupTest, TheClaimPopUpIsSeenAndTakesItsPressOnlyWhileOpen) {
    Send([](ItemList& list) {
        Quest(list, 3, 0, 1);
        Tasks(list, 1);
    });
    DailyQuestPopup& window = Open();
    Wait(0.3);
    // The animator sits on the pop-up's root, so its object is the one to search for the button
    // and the reward group.
    const Engine::GameObject& popup = window.claimRewardPopupAnimator->GetGameObject();
    Engine::GameObject* take = popup.Find("ButtonTake");
    ASSERT_NE(take, nullptr);
    EXPECT_TRUE(GroupHidden(&popup)) << "closed";
    // Click reports whether the button took the press. Refusing it while closed keeps a press from
    // reaching Take when the pop-up is not on screen.
    EXPECT_FALSE(take->GetComponent<Engine::Button>()->Click()) << "closed: Take takes no press";
    EXPECT_FALSE(window.claimRewardPopupAnimator->GetBool("opened"));

    window.TaskWidgetOrNull(0)->OnClaimReward();
    Frame();
    EXPECT_TRUE(Seen(popup)) << "open";
    EXPECT_TRUE(GroupShown(popup.Find("Rewards")));
    // The grant has to arrive before the pop-up closes here, so that the row has a collected task
    // to animate at the end.
    Send([](ItemList& list) { Quest(list, 3, 0b1, 1); });  // the server grants it
    ASSERT_TRUE(take->GetComponent<Engine::Button>()->Click()) << "open: Take closes it";
    EXPECT_FALSE(window.claimRewardPopupAnimator->GetBool("opened"));
    Frame();
    EXPECT_TRUE(GroupHidden(&popup)) << "closing";
    // The opened flag is already off, so the button refuses a second press even though the closing
    // animation has not finished.
    EXPECT_FALSE(take->GetComponent<Engine::Button>()->Click());
    Wait(0.3);
    EXPECT_TRUE(GroupHidden(&popup)) << "closed again";
    EXPECT_TRUE(window.TaskWidgetOrNull(0)->animator->GetBool("collecting")) << "its closing animation told the window";
}

TEST_F(DailyQuestPopupTest, TheIconFollowsTheQuestAndOpensTheWindow) {
    auto* hud = Engine::GameObject::Create("Hud");
    DailyQuestTemplates::BuildIcon(*hud);
    // The argument true includes inactive objects, so the icon is found whatever its initial
    // state.
    auto* icon = hud->GetComponentInChildren<Varko::DailyQuest::View::DailyQuestIcon>(true);
    ASSERT_NE(icon, nullptr);
    Frame();
    EXPECT_FALSE(icon->animator->GetBool("enabled")) << "no quest item";
    Engine::GameObject& lit = *icon->GetGameObject().Find("Enabled");
    Engine::GameObject& dimmed = *icon->GetGameObject().Find("Disabled");
    EXPECT_TRUE(GroupHidden(&lit));
    EXPECT_TRUE(Seen(dimmed));
    EXPECT_FALSE(icon->badge->ActiveSelf());
    EXPECT_TRUE(icon->timerObject->ActiveSelf());
    Send([](ItemList& list) {
        Quest(list, 3, 0);
        // Adds the isProgress flag to the quest record made just above; with it the quest counts
        // as running, which is what lights the icon.
        auto* progress = list.mutable_changed(0)->add_flag();
        progress->set_id("isProgress");
        progress->set_value(true);
    });
    // The animator parameter is read right after the batch, whereas the Enabled and Disabled
    // groups are checked only after a frame has let the animator apply it.
    EXPECT_TRUE(icon->animator->GetBool("enabled"));
    Frame();
    EXPECT_TRUE(Seen(lit)) << "a running quest lights the icon";
    EXPECT_TRUE(GroupHidden(&dimmed));
    EXPECT_TRUE(icon->badge->ActiveSelf());
    icon->OnClick();
    EXPECT_NE(quest.PopupFactory().DailyQuestPopupOrNull(), nullptr);
}

}  // namespace
}  // namespace VarkoTest
