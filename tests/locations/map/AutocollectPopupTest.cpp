// The VIP auto-collect window: its rows and slots, the wallet counters, shared bonus slots, the
// tap's speed-up through the speed-up controller and the final flight.

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"
#include "locations/map/rewards/AutoloccectTownRewardsPopup.h"
#include "locations/map/rewards/LocationRewardSlot.h"
#include "locations/map/rewards/LocationRewardView.h"
#include "widgets/counters/ViewTicker.h"
#include "widgets/items/ItemOrBonusView.h"

#include "tests/locations/map/RewardsFixture.h"
#include "tests/support/assets/GroupShown.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemOrBonus;
using Varko::Locations::AutoloccectTownRewardsPopup;

class AutocollectTest : public RewardsTest {
protected:
    // The two numbers are the same for all bonuses; the tests tell bonuses apart by their type
    // alone.
    static ItemOrBonus Bonus(BonusType type) { return ItemOrBonus(std::nullopt, BrisenKovald::Server::BonusDesc(type, 600, 2.0F)); }

    // Builds one town's reward: a main item, which fills the row's base slot, and optional extras,
    // which fill its random slots.
    static LocationReward Reward(std::int32_t location, ItemType mainType, std::int64_t main, std::vector<ItemOrBonus> extras = {}) {
        LocationReward reward;
        reward.LocationId = location;
        reward.main = BrisenKovald::Server::ItemUnit::FromCount(mainType, std::nullopt, main);
        reward.random = std::move(extras);
        return reward;
    }

    // The rewards and the aggregated list are passed separately and are not checked against each
    // other here, so a test can give a total that differs from the sum of the rows.
    AutoloccectTownRewardsPopup& Open(const std::vector<LocationReward>& rewardList, const std::vector<ItemOrBonus>& aggregated) {
        AutoloccectTownRewardsPopup* popup = AutoloccectTownRewardsPopup::Show(factory, rewardList, aggregated);
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    /// The three towns of the dev player: coins, coins and a bonus, energy.
    AutoloccectTownRewardsPopup& OpenThree(std::int64_t aggregatedCoins = 300) {
        // The coins of the first two towns add up to 100 + 200 = 300, the default aggregate. The
        // second town alone has an extra.
        return Open({Reward(0, ItemType::coins, 100), Reward(1, ItemType::coins, 200, {Bonus(BonusType::BanditCoinsFactor)}),
                     Reward(2, ItemType::energy, 15)},
                    {Coins(aggregatedCoins), Item(ItemType::energy, 15), Bonus(BonusType::BanditCoinsFactor)});
    }

    // Reads what the ticker shows at the moment, which can lag behind the slot's item while it
    // counts. The slot must carry a ViewTicker.
    static std::int64_t Counted(const Varko::Framework::Inventory::ItemOrBonusView& slot) {
        return static_cast<std::int64_t>(slot.GetGameObject().GetComponent<Varko::Bandit::ViewTicker>()->CurrentCount());
    }

    /// Through the rows (half a second each, after half a second) and the last flights.
    void RunRows(std::size_t rows) { Frame(0.1, static_cast<int>(10 * (0.5 + 0.5 * static_cast<double>(rows)) + 20)); }
};

// Runs the plain case to the end of the rows, checking first the layout and then where the rewards
// landed.
TEST_F(AutocollectTest, ThreeTownsFillTheWalletSlotsAndOneBonusSlotOfAShortLine) {
    AutoloccectTownRewardsPopup& popup = OpenThree();
    ASSERT_EQ(popup.RewardViews().size(), 3U);
    // One bonus kind would need one slot, but a line never has fewer than four.
    EXPECT_EQ(popup.Slots().size(), 4U);
    EXPECT_EQ(popup.slotLine2->ChildCount(), 0U);
    // The animator needs a frame to enter the state that the next line asks for.
    Frame(0.001);
    EXPECT_TRUE(popup.GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(1).IsName("ShortView"));
    // A row shows the slots that hold a reward and none of the empty ones.
    const Varko::Locations::LocationRewardView& second = *popup.RewardViews()[1];
    EXPECT_TRUE(GroupShown(&second.baseReward->GetGameObject()));
    // The second town has one extra, so its first random slot shows and the other two stay hidden.
    // The first town has none.
    EXPECT_TRUE(GroupShown(&second.ramdomBns[0]->GetGameObject()));
    EXPECT_TRUE(GroupHidden(&second.ramdomBns[1]->GetGameObject()));
    EXPECT_TRUE(GroupHidden(&second.ramdomBns[2]->GetGameObject()));
    EXPECT_TRUE(GroupHidden(&popup.RewardViews()[0]->ramdomBns[0]->GetGameObject()));
    // For three rows this runs 10 * (0.5 + 1.5) + 20 = 40 frames of 0.1, or 4 seconds.
    RunRows(3);
    ASSERT_TRUE(popup.FirstAnimDone());
    const auto& wallet = popup.walletSlots;
    // Wallet slots are taken in the order the kinds arrive. Coins come first, the second town's
    // coins join the same slot, and energy takes the next one, leaving the third empty.
    EXPECT_EQ(wallet[0]->ItemOrBonus()->ItemType(), ItemType::coins);
    EXPECT_EQ(Counted(*wallet[0]), 300);
    EXPECT_EQ(wallet[1]->ItemOrBonus()->ItemType(), ItemType::energy);
    EXPECT_EQ(Counted(*wallet[1]), 15);
    EXPECT_EQ(wallet[2]->ItemOrBonus(), nullptr);
    ASSERT_EQ(popup.SlotBonuses().size(), 1U);
    EXPECT_TRUE(popup.SlotBonuses()[0]->ItemOrBonus()->IsBonus());
    EXPECT_EQ(popup.SlotBonuses()[0]->GetGameObject().Parent(), popup.Slots()[0].Get()) << "landed in the first bonus slot";
    EXPECT_TRUE(popup.Slots()[0]->Child(0)->ActiveSelf()) << "its particles switched on";
}

// Checks how the number of bonus kinds sets the number of slots and their split over two lines.
TEST_F(AutocollectTest, SixKindsAndMoreStandInTwoLinesTheFirstTakingTheOddOne) {
    struct Case {
        int kinds;
        std::size_t line1;
        std::size_t line2;
    };
    const BonusType types[] = {BonusType::BanditGoldFactor, BonusType::BanditCoinsFactor, BonusType::ScoresFactor, BonusType::ShopFactor,
                               BonusType::ChallengeTokenFactor, BonusType::BanditAddDiamonds, BonusType::BanditAddCards};
    // Two kinds give the minimum of 4 slots and five still fit one line. From six on the slots
    // split: 6 into 3 and 3, 7 into 4 and 3.
    for (const Case c : {Case{2, 4, 0}, Case{5, 5, 0}, Case{6, 3, 3}, Case{7, 4, 3}}) {
        SCOPED_TRACE(c.kinds);
        std::vector<ItemOrBonus> extras;
        for (int k = 0; k < c.kinds; ++k) extras.push_back(Bonus(types[k]));
        // A kind twice counts once; wallet kinds take no bonus slot.
        extras.push_back(Bonus(BonusType::BanditGoldFactor));
        // The aggregated list holds coins alone, so the slot count must come from the bonuses in
        // the rows. The main coins and cards add no slot.
        AutoloccectTownRewardsPopup& popup = Open({Reward(0, ItemType::coins, 10, extras), Reward(1, ItemType::cards, 2)}, {Coins(10)});
        EXPECT_EQ(popup.GetSlotsCount(), std::max(4, c.kinds));
        EXPECT_EQ(popup.slotLine1->ChildCount(), c.line1);
        EXPECT_EQ(popup.slotLine2->ChildCount(), c.line2);
        // Removed at once so that the next pass starts without this window; popup must not be used
        // after this line.
        Engine::Object::DestroyImmediate(&popup.GetGameObject());
    }
}

// Two towns bring the same bonus and the same currency, so both have to share a slot.
TEST_F(AutocollectTest, ABonusKindTheSecondTimeLandsOnItsSlotAndAWalletCounterStopsAtTheAggregate) {
    AutoloccectTownRewardsPopup& popup =
        Open({Reward(0, ItemType::coins, 100, {Bonus(BonusType::ScoresFactor)}), Reward(1, ItemType::coins, 200, {Bonus(BonusType::ScoresFactor)})},
             {Coins(250), Bonus(BonusType::ScoresFactor)});
    // Two rows take 10 * (0.5 + 1.0) + 20 = 35 frames, or 3.5 seconds.
    RunRows(2);
    EXPECT_EQ(popup.SlotBonuses().size(), 1U) << "no second slot for the same kind";
    EXPECT_TRUE(popup.Slots()[0]->Child(0)->GetComponent<Engine::ParticleSystem>()->IsPlaying()) << "the second landing plays it";
    EXPECT_EQ(Counted(*popup.walletSlots[0]), 250) << "100 + 200 capped at the aggregated 250";
    // Both towns pay coins, so no second wallet slot is used.
    EXPECT_EQ(popup.walletSlots[1]->ItemOrBonus(), nullptr);
}

// The popup sets the external factor alone. The developer factor multiplies it and must survive
// both the end of the rows and the loss of the window.
TEST_F(AutocollectTest, ATapWhileTheRowsEmptySpeedsTheGameUpUntilTheirEndWithoutTouchingOtherFactors) {
    // A developer factor other than 1 is set first, so that a popup that wrote the time scale
    // directly would be noticed.
    speedup.SetCheatSpeedup(1.5F);
    AutoloccectTownRewardsPopup& popup = OpenThree();
    Frame(0.1);
    popup.OnBackClick();
    EXPECT_GE(popup.FastSpeedScale(), 2.0F);
    EXPECT_FLOAT_EQ(speedup.ExternalSpeedupFactor(), popup.FastSpeedScale());
    // The two factors multiply: a popup scale of 2 with the developer factor 1.5 gives a time
    // scale of 3.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), popup.FastSpeedScale() * 1.5F);
    EXPECT_FALSE(popup.FlyStarted()) << "no flight before the rows are done";
    RunRows(3);
    ASSERT_TRUE(popup.FirstAnimDone());
    EXPECT_FLOAT_EQ(speedup.ExternalSpeedupFactor(), 1.0F);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.5F) << "the developer factor stays";

    // A window that goes while the game is sped up gives the speed back.
    AutoloccectTownRewardsPopup& second = OpenThree();
    // Tapped straight after opening, while its rows are still to come, so the tap speeds the game
    // up instead of starting the flight.
    second.OnBackClick();
    EXPECT_FLOAT_EQ(speedup.ExternalSpeedupFactor(), second.FastSpeedScale());
    // Destroy takes effect at the end of a frame, so the factor is checked after the short Frame.
    Engine::Object::Destroy(&second.GetGameObject());
    Frame(0.001);
    EXPECT_FLOAT_EQ(speedup.ExternalSpeedupFactor(), 1.0F);
    // Both windows raised the counter; the destroyed one has given back its own share.
    EXPECT_EQ(rewards.effects.BarBlockCounter(), 1) << "the first window still holds its block";
    // Puts the developer factor back to 1 before the test ends.
    speedup.SetCheatSpeedup(1);
}

// Checks that the HUD is counted up from the aggregated list, once, even when the player taps
// again during the flight.
TEST_F(AutocollectTest, TheTapAfterTheRowsFliesTheSlotsHomeAndCountsTheHudUpOnceByTheAggregatedItems) {
    std::vector<std::pair<ItemType, std::int64_t>> counted;
    // Records type and amount in the order they are sent and ignores the third argument.
    rewards.effects.evSetCounter().Subscribe([&](ItemType type, std::int64_t amount, float) { counted.emplace_back(type, amount); });
    AutoloccectTownRewardsPopup& popup = OpenThree();
    EXPECT_EQ(rewards.effects.BarBlockCounter(), 1);
    RunRows(3);
    // The rows are done, so this tap starts the flight instead of speeding up the game.
    popup.OnBackClick();
    EXPECT_TRUE(popup.FlyStarted());
    Frame(0.1, 3);
    // A second tap during the flight must neither start it again nor count the items twice.
    popup.OnBackClick();
    Settle();
    Frame(0.1, 20);
    EXPECT_EQ(Find<AutoloccectTownRewardsPopup>(), nullptr);
    // The whole list is compared, so order and repeats matter: coins come as one 300, not as 100
    // and 200, and the bonus is absent.
    EXPECT_EQ(counted, (std::vector<std::pair<ItemType, std::int64_t>>{{ItemType::coins, 300}, {ItemType::energy, 15}}))
        << "items only, once";
    EXPECT_EQ(rewards.effects.BarBlockCounter(), 0);
    EXPECT_EQ(LoggedStartingWith("[AutoloccectTownRewardsPopup]"), 0U);
}

// A row's hide runs at the popup's pace: twice its clip's speed at half a second a row.
TEST_F(AutocollectTest, ARowHidesAtThePopupsPace) {
    AutoloccectTownRewardsPopup& popup = OpenThree();
    ASSERT_FALSE(popup.RewardViews().empty());
    auto* row = popup.RewardViews()[0]->GetGameObject().GetComponent<Engine::Animator>();
    ASSERT_NE(row, nullptr);
    // Waits up to 20 * 0.05 = 1 second for the hide to begin. The loop can also end without
    // reaching it, so the state is read again and asserted below.
    for (int frame = 0; frame < 20 && !row->GetCurrentAnimatorStateInfo(0).IsName("Hide"); ++frame) Frame(0.05);
    const Engine::AnimatorStateInfo hiding = row->GetCurrentAnimatorStateInfo(0);
    ASSERT_TRUE(hiding.IsName("Hide"));
    // speedMult is the time given to a row, so the clip runs at its inverse: 0.5 seconds gives a
    // multiplier of 2.
    EXPECT_FLOAT_EQ(hiding.speedMultiplier, 1 / popup.speedMult);
    const float before = hiding.normalizedTime;
    Frame(0.05);
    // Normalised time grows by frame time times speed over clip length. With speedMult at 0.5 that
    // is 0.05 / 0.5 = 0.1 seconds of clip in one frame.
    EXPECT_NEAR(row->GetCurrentAnimatorStateInfo(0).normalizedTime - before, 0.05F / popup.speedMult / hiding.length, 1e-3F);
}

TEST_F(AutocollectTest, ARowFadesBelowItsHideHeight) {
    // The fade is computed from the height alone, so a bare row without a scene object or slots is
    // enough.
    Varko::Locations::LocationRewardView row;
    struct Case {
        float y;
        float alpha;
    };
    // The fade runs over 35 units, from -215 down to -250. At -232.5 half of it is left, (250 -
    // 232.5) / 35 = 0.5, and beyond both ends the value is held at 1 or 0.
    for (const Case c : {Case{0, 1}, Case{-215, 1}, Case{-232.5F, 0.5F}, Case{-250, 0}, Case{-300, 0}}) {
        EXPECT_NEAR(row.AlphaAt(c.y), c.alpha, 1e-4F) << c.y;
    }
}

TEST_F(AutocollectTest, TheNotificationOfEveryLocationsRewardsOpensTheWindow) {
    // No frame is run between the call and the search, so the window has to exist when the call
    // returns.
    popUps.real.ShowAutocollectVipLocationBonusPopup({Reward(0, ItemType::coins, 100)}, {Coins(100)});
    EXPECT_NE(Find<AutoloccectTownRewardsPopup>(), nullptr) << "at once, not queued";
}

}  // namespace
}  // namespace VarkoTest
