// The reward-track window, the claim pop-up and the battle-pass offer over a scripted module.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "challenges/challenge/views/ChallengeBattlePassPurchasePopup.h"
#include "challenges/challenge/views/ChallengeClaimRewardScreen.h"
#include "challenges/challenge/views/ChallengePopUps.h"
#include "challenges/challenge/views/ChallengeRewardLevelWidget.h"
#include "challenges/challenge/views/ChallengeRewardScreen.h"
#include "challenges/challenge/views/ChallengeRewardScrollElement.h"
#include "challenges/challenge/views/ChallengeRewardWidget.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "widgets/items/ItemOrBonusView.h"
#include "tests/challenges/challenge/ChallengeViewsFixture.h"
#include "tests/support/assets/GroupShown.h"

namespace VarkoTest {
namespace {

using Varko::Challenge::View::ChallengeBattlePassPurchasePopup;
using Varko::Challenge::View::ChallengeClaimRewardScreen;
using Varko::Challenge::View::ChallengePopUps;
using Varko::Challenge::View::ChallengeRewardScreen;
using Varko::Challenge::View::ChallengeRewardWidget;
using Varko::Features::ChallengeId;
using Varko::Features::ChallengeRewardRow;
using RewardObserver = Varko::Framework::IDataObserver<ChallengeId, Varko::Features::ChallengeRewardRecord>;

// Each test scripts the module first, with Table and Reward, and then opens the window with Show,
// because writing to the scripted records notifies nobody. A change made after Show reaches an
// open screen only when the test itself hands the record to the registered observers.
class ChallengeRewardScreensTest : public ChallengeViewsTest {
protected:
    // Challenge 7 becomes active and current before any test body runs, which is why both helpers
    // below write under key 7 and Show opens that id.
    ChallengeRewardScreensTest() { Enter(7); }

    /// `count` rows of coins (100 per row number, twice that on the battle pass), the battle-pass cells from `claimableRow` on claimable.
    void Table(int count, int claimableRow = -1) {
        // With Table(5, 2) the extended cells of rows 2, 3 and 4 are claimable and those of rows 0
        // and 1 are locked. Row 2 then holds 300 coins on the regular side and 600 on the extended
        // one.
        std::vector<ChallengeRewardRow> rows;
        for (int i = 0; i < count; ++i) {
            ChallengeRewardRow row;
            row.Index = i;
            row.Regular.ItemOrBonus = BrisenKovald::Server::ItemOrBonus(BrisenKovald::Server::ItemUnit::FromCount(BrisenKovald::Enums::ItemType::coins, std::nullopt, 100 * (i + 1)), std::nullopt);
            row.Regular.Locked = true;
            row.Extended.ItemOrBonus = BrisenKovald::Server::ItemOrBonus(BrisenKovald::Server::ItemUnit::FromCount(BrisenKovald::Enums::ItemType::coins, std::nullopt, 200 * (i + 1)), std::nullopt);
            // The default claimableRow of -1 fails the first half of this condition, so no row is
            // claimable; without that half every index would pass i >= -1.
            row.Extended.CanBeClaimed = claimableRow >= 0 && i >= claimableRow;
            row.Extended.Locked = !row.Extended.CanBeClaimed;
            rows.push_back(row);
        }
        challenges.tables[7] = rows;
    }
    // Replaces the whole record of challenge 7, so a second call leaves nothing of the first
    // behind. Leaving out the last argument means the player has no battle pass.
    void Reward(std::int32_t level, std::int32_t score, std::int32_t start, std::int32_t next, bool battlePass = false) {
        Varko::Features::ChallengeRewardInfo reward;
        reward.Level = level;
        reward.Score = score;
        reward.StartScore = start;
        reward.NextScore = next;
        reward.BattlePass = battlePass;
        reward.BattlePassRewardFactor = 2;
        challenges.rewards[7] = reward;
    }
    // The returned pointer is dereferenced unchecked, so challenge 7 must still be in the scripted
    // infos: for an unknown id the pop-up call gives null, as the last test shows.
    ChallengeRewardScreen& Show() {
        ChallengeRewardScreen* screen = ChallengePopUps::ShowChallengeRewardPopup(factory, challenges, ChallengeId(7));
        Step();
        return *screen;
    }
    // Reads the value handed to the text's formatter rather than the rendered string, so the
    // checks don't depend on the surrounding wording. A text with no format items reads as empty;
    // a name missing under the root is not handled.
    static std::string Text(Engine::GameObject& root, const char* name) {
        std::vector<Varko::Framework::TextFormatItem> items;
        root.Find(name)->GetComponent<Varko::Framework::TextFormatEntity>()->GetFormatItems(items);
        return items.empty() ? std::string() : items.front().strval;
    }
};

TEST_F(ChallengeRewardScreensTest, TheHeaderShowsTheLevelsProgressCounterAndNumber) {
    struct Case {
        std::int32_t level, score, start, next;
        float progress;
        const char* counter;
        const char* levelText;
    };
    // The first case is halfway: (150 - 100) / (200 - 100) = 0.5, and level 3 is displayed one
    // higher, as 4. The second stands at level 10 of a ten-row table, so the number stays at 10
    // and the bar is full although the counter still reads 50/100. In the third, start and next
    // are equal, and the empty span must give a full bar rather than a division by zero.
    for (const Case& c : {Case{3, 150, 100, 200, 0.5F, "50/100", "4"}, Case{10, 150, 100, 200, 1.0F, "50/100", "10"},
                          Case{3, 100, 100, 100, 1.0F, "0/0", "4"}}) {
        Table(10);
        Reward(c.level, c.score, c.start, c.next);
        ChallengeRewardScreen& screen = Show();
        Engine::GameObject& root = screen.GetGameObject();
        EXPECT_FLOAT_EQ(root.Find("Progress")->GetComponent<Engine::Image>()->FillAmount(), c.progress) << c.level;
        EXPECT_EQ(Text(root, "Tokens"), c.counter);
        EXPECT_EQ(Text(root, "Level"), c.levelText);
        EXPECT_TRUE(root.Find("BuyBattlePass")->ActiveSelf());
        EXPECT_EQ(root.Find("MaxLevel")->ActiveSelf(), c.level == 10) << "the track's end has its line: " << c.level;
        EXPECT_FALSE(root.Find("Ended")->ActiveSelf());
        EXPECT_TRUE(root.Find("Timer")->ActiveSelf());
        // The screen has to be gone before the next case opens its own; the step lets the
        // requested destruction take place.
        Engine::Object::Destroy(&root);
        Step();
    }
}

// An ended challenge says so in place of the time left.
TEST_F(ChallengeRewardScreensTest, AnEndedChallengeShowsItsEndInsteadOfTheTimer) {
    Table(3);
    Reward(1, 10, 0, 100);
    // The info is changed before Show, so the screen is built for a challenge that has already
    // ended. Level 1 of 3 rows keeps the track's end line out of the picture.
    challenges.infos[7].Active = false;
    challenges.infos[7].Disabled = true;
    Engine::GameObject& root = Show().GetGameObject();
    EXPECT_TRUE(root.Find("Ended")->ActiveSelf());
    EXPECT_FALSE(root.Find("Timer")->ActiveSelf());
    EXPECT_FALSE(root.Find("MaxLevel")->ActiveSelf());
}

TEST_F(ChallengeRewardScreensTest, TheFirstCloseWithoutABattlePassOffersItOnceAndClosesWhenDeclined) {
    Table(3);
    Reward(1, 10, 0, 100);
    ChallengeRewardScreen& screen = Show();
    // The Ref gives null once the screen is destroyed, so it can be asked after the close, when
    // the plain reference must no longer be touched.
    Engine::Ref<ChallengeRewardScreen> alive(&screen);
    screen.Close();
    Step(0.1, 6);  // the offer opens
    ChallengeBattlePassPurchasePopup* offer = Find<ChallengeBattlePassPurchasePopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_NE(alive.Get(), nullptr);
    offer->HideAndDestroy();
    Step(0.1, 10);
    EXPECT_EQ(Find<ChallengeBattlePassPurchasePopup>(), nullptr);
    EXPECT_EQ(alive.Get(), nullptr) << "declining the offer closes the reward screen";

    // Pressing buy keeps the screen; its next close closes at once.
    ChallengeRewardScreen& again = Show();
    Engine::Ref<ChallengeRewardScreen> second(&again);
    again.Close();
    Step(0.1, 6);
    // No lot is scripted, so the player still has no pass after this press. The later close
    // therefore skips the offer because this screen has already made it, not because the pass is
    // owned.
    Find<ChallengeBattlePassPurchasePopup>()->BuyBattlePass();
    Find<ChallengeBattlePassPurchasePopup>()->HideAndDestroy();
    Step(0.1, 10);
    ASSERT_NE(second.Get(), nullptr);
    again.Close();
    Step(0.1, 5);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(Find<ChallengeBattlePassPurchasePopup>(), nullptr);
}

TEST_F(ChallengeRewardScreensTest, WithABattlePassCloseClosesAtOnce) {
    Table(3);
    Reward(1, 10, 0, 100, true);
    ChallengeRewardScreen& screen = Show();
    Engine::Ref<ChallengeRewardScreen> alive(&screen);
    // Owning the pass removes both ways to the offer: the buy button is hidden here, and closing
    // must not bring up the pop-up.
    EXPECT_FALSE(screen.GetGameObject().Find("BuyBattlePass")->ActiveSelf());
    Step(0.1, 3);  // shown
    EXPECT_TRUE(GroupShown(&screen.GetGameObject()));
    screen.Close();
    Step();
    // The window hides before it goes: it takes no second press meanwhile.
    ASSERT_NE(alive.Get(), nullptr);
    EXPECT_FALSE(Engine::CanvasGroup::AllowsRaycasts(screen.GetGameObject()));
    // This second close arrives while the window is still hiding; it must neither open the offer
    // nor keep the window from being destroyed.
    screen.Close();
    Step(0.1, 4);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_EQ(Find<ChallengeBattlePassPurchasePopup>(), nullptr);
}

TEST_F(ChallengeRewardScreensTest, AClaimableRowIsScrolledToAndItsTapClaimsThroughThePopUp) {
    Table(5, 2);
    Reward(1, 10, 0, 100);
    ChallengeRewardScreen& screen = Show();
    // Rows 2 to 4 are claimable, and the list starts at the first of them.
    EXPECT_EQ(screen.InitialRow(), 2);
    Step(0.1, 3);  // the list binds its rows

    ChallengeRewardWidget* premium = nullptr;
    // The search includes inactive widgets, so the active check is needed to skip cells that
    // aren't on display. The loop doesn't stop at the first match; the last one wins, and it may
    // be any claimable row that is bound.
    for (ChallengeRewardWidget* widget : screen.GetGameObject().GetComponentsInChildren<ChallengeRewardWidget>(true)) {
        if (widget->isPremium && widget->index >= 2 && widget->GetGameObject().ActiveInHierarchy()) premium = widget;
    }
    ASSERT_NE(premium, nullptr);
    premium->OnClick();
    ChallengeClaimRewardScreen* claim = Find<ChallengeClaimRewardScreen>();
    ASSERT_NE(claim, nullptr);
    claim->ClaimReward();
    // The amount is computed from the row that was tapped, since its index isn't fixed: row 2
    // gives 600, row 3 gives 800.
    EXPECT_EQ(Find<ChallengeClaimRewardScreen>()->itemOrBonusView.Get()->ItemOrBonus()->Item()->Num(), 200 * (premium->index + 1));
    ASSERT_EQ(challenges.claims.size(), 1u);
    // The claim carries the challenge id and true for the extended side, matching the premium cell
    // that was tapped.
    EXPECT_EQ(challenges.claims[0], std::make_pair(7, true));

    // A stale tap on a row that cannot be claimed only warns.
    const auto warnings = log.Count(Engine::LogType::Warning);
    // The claim pop-up must be gone first, or the null check below would find this one instead of
    // proving that no new one opened.
    Engine::Object::Destroy(&claim->GetGameObject());
    Step();
    // Regular cells are locked in every row of the table, and row 9 lies past its five rows, so
    // each call adds one warning and opens nothing.
    screen.OpenClaimRegularRewardPopup(0);
    screen.OpenClaimPremiumRewardPopup(9);
    EXPECT_EQ(Find<ChallengeClaimRewardScreen>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), warnings + 2);
}

// A row of the screen shows what its cells and its level are: a lock on a cell not reached, a
// check mark on a claimed one, the mark of the current level and the reachable look from it on.
TEST_F(ChallengeRewardScreensTest, ARowShowsItsLocksChecksAndTheCurrentLevel) {
    Table(3);
    Reward(1, 10, 0, 100);
    ChallengeRewardScreen& screen = Show();
    Step(0.1, 3);
    auto* row = screen.GetGameObject().GetComponentInChildren<Varko::Challenge::View::ChallengeRewardScrollElement>();
    ASSERT_NE(row, nullptr);
    // The cell and the level mark are driven directly with made-up states, so the scripted table
    // serves only to get a bound row on screen.
    ChallengeRewardWidget& cell = *row->regularReward.Get();
    Varko::Challenge::View::ChallengeRewardLevelWidget& level = *row->levelWidget.Get();
    struct Case {
        bool locked, claimed;
        int index;
        bool current, unlocked;
    };
    // The level is held at 1 while the index varies: row 2 is ahead of it and has only the
    // unlocked look, row 0 is behind and has neither mark, row 1 is the level itself and has both.
    // The third cell is neither locked nor claimed, which makes it claimable and leaves it without
    // lock or check.
    for (const Case& c : {Case{true, false, 2, false, true}, Case{false, true, 0, false, false}, Case{false, false, 1, true, true}}) {
        cell.UpdateState(Varko::Challenge::View::ChallengeRewardState(BrisenKovald::Server::ItemOrBonus::EMPTY, c.locked,
                                                                      !c.locked && !c.claimed, c.claimed, c.index, false));
        level.UpdateState(c.index, 1);
        Step();
        EXPECT_EQ(Seen(*cell.GetGameObject().Find("Lock")), c.locked) << c.index;
        EXPECT_EQ(Seen(*cell.GetGameObject().Find("Check")), c.claimed) << c.index;
        EXPECT_EQ(Seen(*level.GetGameObject().Find("Current")), c.current) << c.index;
        EXPECT_EQ(Seen(*level.GetGameObject().Find("Unlocked")), c.unlocked) << c.index;
    }
}

// A pass bought while the screen is open plays the purchase effect over the premium cells; a
// screen opened with the pass plays none.
TEST_F(ChallengeRewardScreensTest, APassArrivingWhileOpenPlaysThePurchaseEffectOnce) {
    // Collects the name of the layer 0 animator state from the premium cell of each row found, so
    // one comparison covers them all.
    const auto premiumStates = [](ChallengeRewardScreen& screen) {
        std::vector<std::string> states;
        for (auto* row : screen.GetGameObject().GetComponentsInChildren<Varko::Challenge::View::ChallengeRewardScrollElement>()) {
            states.push_back(row->premiumReward->animator.Get()->GetCurrentAnimatorStateInfo(0).name);
        }
        return states;
    };
    Table(2);
    Reward(1, 10, 0, 100, true);
    ChallengeRewardScreen& owned = Show();
    Step(0.1, 10);
    // The expected list takes its length from the actual one, so an empty result would match
    // without checking anything; this assertion rules that out.
    ASSERT_FALSE(premiumStates(owned).empty());
    EXPECT_EQ(premiumStates(owned), std::vector<std::string>(premiumStates(owned).size(), "Idle"));
    Engine::Object::Destroy(&owned.GetGameObject());
    Step();

    Reward(1, 10, 0, 100);
    ChallengeRewardScreen& screen = Show();
    Step(0.1, 10);
    ASSERT_FALSE(premiumStates(screen).empty());
    EXPECT_EQ(premiumStates(screen), std::vector<std::string>(premiumStates(screen).size(), "Idle"));
    Reward(1, 10, 0, 100, true);
    auto record = std::make_shared<const Varko::Features::ChallengeRewardInfo>(challenges.rewards[7]);
    // Updating the scripted record alone would go unnoticed by the screen. The same value is
    // passed by hand to each registered reward observer, with the pass now owned.
    actors.ForEach<RewardObserver>([&](auto& observer) { observer.OnDataChanged(ChallengeId(7), record, nullptr); });
    Step(0.1, 10);
    EXPECT_EQ(premiumStates(screen), std::vector<std::string>(premiumStates(screen).size(), "ByPass"));
}

TEST_F(ChallengeRewardScreensTest, ARewardUpdateOfItsChallengeRedrawsTheScreen) {
    Table(10);
    Reward(3, 150, 100, 200);
    ChallengeRewardScreen& screen = Show();
    Reward(4, 220, 200, 300);
    auto record = std::make_shared<const Varko::Features::ChallengeRewardInfo>(challenges.rewards[7]);
    // The module already holds the level 4 record here, so a screen that redrew on any
    // notification would show 5. Staying at 4 proves that it compares the id first.
    actors.ForEach<RewardObserver>([&](auto& observer) { observer.OnDataChanged(ChallengeId(8), record, nullptr); });
    EXPECT_EQ(Text(screen.GetGameObject(), "Level"), "4") << "another challenge's record changes nothing";
    actors.ForEach<RewardObserver>([&](auto& observer) { observer.OnDataChanged(ChallengeId(7), record, nullptr); });
    EXPECT_EQ(Text(screen.GetGameObject(), "Level"), "5");
    // The counter restarts from the new level's start: 220 - 200 = 20 out of 300 - 200 = 100. No
    // step runs in between, so the redraw happens inside the notification.
    EXPECT_EQ(Text(screen.GetGameObject(), "Tokens"), "20/100");
}

TEST_F(ChallengeRewardScreensTest, TheBattlePassOfferShowsItsFactorAboveOneAndTellsItsCallerWhetherBuyWasPressed) {
    // The callback writes into this vector by reference, so it must outlive the pop-up.
    std::vector<bool> closed;
    ChallengeBattlePassPurchasePopup* offer =
        ChallengePopUps::ShowChallengeBattlePassPurchasePopUp(factory, challenges, ChallengeId(7), 3, [&](bool bought) { closed.push_back(bought); });
    ASSERT_NE(offer, nullptr);
    Engine::GameObject& root = offer->GetGameObject();
    EXPECT_TRUE(root.Find("Factor")->ActiveSelf());
    std::vector<Varko::Framework::TextFormatItem> items;
    root.Find("Factor")->GetComponent<Varko::Framework::TextFormatEntity>()->GetFormatItems(items);
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& item) { return item.id == "factor"; }));
    offer->BuyBattlePass();  // no lot: nothing to buy, still a buy attempt
    Engine::Object::Destroy(&root);
    Step();
    // Comparing the whole list checks the number of calls too: the caller hears exactly once, and
    // with true.
    EXPECT_EQ(closed, std::vector<bool>{true});

    // A factor of 1 multiplies nothing, so its label is hidden. The empty callback shows that a
    // caller may choose not to listen.
    ChallengeBattlePassPurchasePopup* plain = ChallengePopUps::ShowChallengeBattlePassPurchasePopUp(factory, challenges, ChallengeId(7), 1, {});
    EXPECT_FALSE(plain->GetGameObject().Find("Factor")->ActiveSelf());
    EXPECT_EQ(ChallengePopUps::ShowChallengeRewardPopup(factory, challenges, ChallengeId(99)), nullptr) << "an unknown challenge shows nothing";
}

}  // namespace
}  // namespace VarkoTest
