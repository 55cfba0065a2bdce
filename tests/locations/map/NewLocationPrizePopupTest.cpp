// The new-location prize window: the layout of its prizes, their staggered appearance, the
// location-boost promo's flyers and count-up, the counters it holds and the flight home.

#include <gtest/gtest.h>

#include "locations/map/rewards/NewLocationPrizePopup.h"
#include "widgets/counters/ViewTicker.h"
#include "widgets/items/ItemOrBonusView.h"

#include "tests/locations/map/RewardsFixture.h"

namespace VarkoTest {
namespace {

using Varko::Core::CounterID;
using Varko::Locations::NewLocationPrizePopup;

// Show only queues the window, so Open runs the queue once before looking for it. Whatever the
// window reads while it is built, such as the promo and its badge, must be set up before Open is
// called.
class PrizePopupTest : public RewardsTest {
protected:
    /// Opens the window through the factory's queue with the gifts and lets it build.
    NewLocationPrizePopup& Open(std::vector<BrisenKovald::Server::ItemOrBonus> gifts) {
        NewLocationPrizePopup::Show(factory, std::move(gifts), "ui.city.Harbour");
        Bump();
        NewLocationPrizePopup* popup = Find<NewLocationPrizePopup>();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    // This is the number on screen, taken from the ticker. During the promo's count-up it differs
    // from the item count of the prize.
    static std::int64_t Shown(const Varko::Framework::Inventory::ItemOrBonusView& view) {
        return static_cast<std::int64_t>(view.GetGameObject().GetComponent<Varko::Bandit::ViewTicker>()->CurrentCount());
    }
};

TEST_F(PrizePopupTest, PrizesStandInOneColumnUpToThreeAndInRowsOfTwoBeyond) {
    // GetPos works from the two offsets and its arguments alone, so a bare popup without a game
    // object is enough here.
    NewLocationPrizePopup popup;
    popup.offset = 100;
    popup.offsetX = 50;
    struct Case {
        int count;
        std::vector<Engine::Vector3> positions;
    };
    // Rows are offset apart and centred on zero: five prizes make three rows at -100, 0 and 100,
    // four make two at -50 and 50. In a pair each prize stands offsetX from the middle, and an odd
    // last one takes x = 0.
    const Case cases[] = {
        {3, {{0, -100, 0}, {0, 0, 0}, {0, 100, 0}}},
        {4, {{-50, -50, 0}, {50, -50, 0}, {-50, 50, 0}, {50, 50, 0}}},
        {5, {{-50, -100, 0}, {50, -100, 0}, {-50, 0, 0}, {50, 0, 0}, {0, 100, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        for (int index = 0; index < c.count; ++index) {
            const Engine::Vector3 at = popup.GetPos(index, c.count);
            EXPECT_FLOAT_EQ(at.x, c.positions[static_cast<std::size_t>(index)].x) << index;
            EXPECT_FLOAT_EQ(at.y, c.positions[static_cast<std::size_t>(index)].y) << index;
        }
    }
}

TEST_F(PrizePopupTest, TheHighestIndexShowsFirstAFifthOfASecondAfterBuildingAndTheRestFollow) {
    NewLocationPrizePopup& popup = Open({Coins(100), Coins(200), Coins(300)});
    const auto& pics = popup.PrizePics();
    ASSERT_EQ(pics.size(), 3U);
    EXPECT_EQ(pics[0]->ItemOrBonus()->ItemCount(), 300) << "the views are made from the last prize down";
    EXPECT_EQ(Shown(*pics[0]), 300) << "no promo: the full amount at once";
    // An animator takes a played state at its next update, one short frame later.
    const auto after = [this](double seconds) {
        Frame(seconds);
        Frame(0.001);
    };
    // The checks fall at about 0.15, 0.25, 0.45 and 0.65 s, between the appearances at 0.2, 0.4
    // and 0.6 s. Each step thus shows one more prize and proves that the next has not come early.
    after(0.15);
    EXPECT_FALSE(InState(pics[0]->GetGameObject(), "Show"));
    after(0.1);
    EXPECT_TRUE(InState(pics[0]->GetGameObject(), "Show"));
    EXPECT_FALSE(InState(pics[1]->GetGameObject(), "Show"));
    after(0.2);
    EXPECT_TRUE(InState(pics[1]->GetGameObject(), "Show"));
    EXPECT_FALSE(InState(pics[2]->GetGameObject(), "Show"));
    after(0.2);
    EXPECT_TRUE(InState(pics[2]->GetGameObject(), "Show"));
    EXPECT_FALSE(LoggedStartingWith("[PopupFactory] [ShowGiftForLocationUnlock]"));
}

TEST_F(PrizePopupTest, TheBoostPromoShowsTheShareWithoutItThenFliesFromItsBadgeAndCountsUp) {
    rewards.promos.running = true;
    FakeBadge& badge = Badge();
    NewLocationPrizePopup& popup = Open({Coins(300)});
    // A promo value of 50 means half as much again, a factor of 1.5. The gift of 300 already
    // includes it, so the window starts at 300 / 1.5 = 200 and counts up to 300.
    EXPECT_FLOAT_EQ(popup.PromoFactor(), 1.5F);
    EXPECT_TRUE(badge.front) << "lifted above the pop-ups";
    const auto* prize = popup.PrizePics().front().Get();
    EXPECT_EQ(Shown(*prize), 200);
    // 0.2 s to the appearance, 0.18 s before the flyer, 0.3 s of flight.
    Frame(0.2, 2);
    EXPECT_EQ(badge.flashes, 1);
    EXPECT_EQ(Shown(*prize), 200);
    Frame(0.1, 4);
    EXPECT_TRUE(InState(prize->GetGameObject(), "PromoEffect"));
    Frame(0.5, 4);
    EXPECT_EQ(Shown(*prize), 300);
    EXPECT_EQ(badge.flashes, 1);

    popup.OnClick();
    Settle();
    EXPECT_EQ(Find<NewLocationPrizePopup>(), nullptr);
    EXPECT_FALSE(badge.front) << "put back when the window goes";
}

TEST_F(PrizePopupTest, WithoutTheBadgeOnScreenThePromoChangesNothing) {
    // The promo runs but no badge is made, so there is nowhere for a flyer to start and the
    // amounts are full from the beginning. The views are in reverse order, so the last one holds
    // the first gift, 300.
    rewards.promos.running = true;
    NewLocationPrizePopup& popup = Open({Coins(300), Coins(90)});
    const auto* prize = popup.PrizePics().back().Get();
    EXPECT_EQ(Shown(*prize), 300);
    Frame(0.5, 4);
    EXPECT_EQ(Shown(*prize), 300);
    EXPECT_TRUE(InState(prize->GetGameObject(), "Show"));
}

TEST_F(PrizePopupTest, WhileEnabledItCountsAsAPrizePopupAndBlocksTheBarsOnce) {
    NewLocationPrizePopup& popup = Open({Coins(300)});
    Settle();
    EXPECT_EQ(context.counters.GetValue(CounterID::NumPrizePopups), 1);
    EXPECT_EQ(rewards.effects.BarBlockCounter(), 1);
    // The second tap comes while the window is already closing. It must not release the counters
    // again, or they would end below zero.
    popup.OnClick();
    popup.OnClick();
    Settle();
    EXPECT_EQ(context.counters.GetValue(CounterID::NumPrizePopups), 0);
    EXPECT_EQ(rewards.effects.BarBlockCounter(), 0);
}

TEST_F(PrizePopupTest, TheQueueWaitsForOtherPopUpsAndAMissingTemplateIsLoggedWithNothingLeft) {
    context.counters.Increment(CounterID::NumActivePopUps, 1);
    NewLocationPrizePopup::Show(factory, {Coins(1)}, "ui.city.Harbour");
    Bump();
    EXPECT_EQ(Find<NewLocationPrizePopup>(), nullptr);
    context.counters.Decrement(CounterID::NumActivePopUps, 1);
    // The paths are removed while the window still waits in the queue, so its template is missing
    // at the moment it is finally built. That attempt must log once and take no count, since no
    // window would be there to give it back.
    bundles.paths.clear();
    Bump();
    EXPECT_EQ(Find<NewLocationPrizePopup>(), nullptr);
    EXPECT_EQ(LoggedStartingWith("[PopupFactory] [ShowGiftForLocationUnlock]"), 1U);
    EXPECT_EQ(context.counters.GetValue(CounterID::NumPrizePopups), 0);
}

}  // namespace
}  // namespace VarkoTest
