/*
 * Checks reward offers that exist only as long as their server item does. Items are put, changed
 * and removed through the fixture, and the actors are then asked for their state, their amount and
 * the action they send. The visibility of the two buttons is a pure function of its inputs and is
 * tested from a table without any fixture.
 */
#include "services/ads/AdvRewardActors.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/services/ads/AdsFixture.h"

namespace {

using BrisenKovald::Enums::ItemClass;
using Varko::Ads::AdvCoins;
using Varko::Ads::AdvEnergy;

// The base fixture has already connected the client when the two actors are built on it.
class AdvRewardsTest : public VarkoTest::AdsTest {
protected:
    AdvRewardsTest() {
        coins.EvUpdated.Subscribe([this] { ++coinUpdates; });
    }

    AdvCoins coins{client};
    AdvEnergy energy{client};
    int coinUpdates = 0;
};

TEST_F(AdvRewardsTest, OfferFollowsTheServerItem) {
    EXPECT_FALSE(coins.Active());
    EXPECT_EQ(coins.Count(), 0);
    PutItem(7, 143, ItemClass::advCoins, PackedUnit(2, 5));
    EXPECT_TRUE(coins.Active());
    EXPECT_EQ(coins.Count(), 5000) << "coins are given in thousands";
    EXPECT_TRUE(Logged("[AdvCoinsAspect] Reward=" + dynamic_cast<Varko::Ads::AdvCoinsAspect*>(client.FindAspectOrNull(7))
                                                       ->Reward()
                                                       .ToString()));
    // Creating the item may raise the event more than once, so the count is stored and later
    // compared instead of being fixed to a number.
    const int afterCreate = coinUpdates;
    EXPECT_GE(afterCreate, 1);

    PutItem(7, 143, ItemClass::advCoins, PackedUnit(2, 8));
    EXPECT_EQ(coins.Count(), 8000) << "a new reward shows at once";
    EXPECT_GT(coinUpdates, afterCreate);

    PutItem(9, 123, ItemClass::advEnergy, PackedUnit(3, 20));
    // Energy is given as it stands, unlike coins: 20 in the item is 20 in the offer.
    EXPECT_EQ(energy.Count(), 20);
    EXPECT_TRUE(coins.Active()) << "another class changes nothing";

    RemoveItem(7);
    EXPECT_FALSE(coins.Active());
    EXPECT_EQ(coins.Count(), 0);
    // Without an item the call must send nothing, which the empty action list confirms.
    coins.CollectReward();  // nothing to collect on
    EXPECT_TRUE(SentActions().empty());
}

TEST_F(AdvRewardsTest, BonusRewardCountsZeroButIsCollected) {
    // A negative packed type below the item range is a bonus, not an item unit.
    PutItem(7, 143, ItemClass::advCoins, std::numeric_limits<std::int32_t>::min() + 1);
    // The offer counts as active because the item exists, although a bonus has no amount to show.
    // Collecting still sends choice 4 on item 7.
    EXPECT_TRUE(coins.Active());
    EXPECT_EQ(coins.Count(), 0);
    coins.CollectReward();
    EXPECT_EQ(SentActions(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 4}}));
}

}  // namespace

namespace {

TEST(AdvRewardButtons, VisibilityRules) {
    using Varko::Ads::AdvCoinsButtonInputs;
    struct Case {
        const char* name;
        AdvCoinsButtonInputs inputs;
        bool visible;
    };
    // The three repair rows show that a repair tool hides the button only if the location can be
    // repaired at once and at least one tool is left. A count of 0, or a location that cannot be
    // repaired, brings the button back.
    const Case cases[] = {
        {"offer on an unbuilt location", {true, false, false, false, 0, false}, true},
        {"no offer", {false, false, false, false, 0, false}, false},
        {"noAds hint", {true, true, false, false, 0, false}, false},
        {"built location", {true, false, false, false, 0, true}, false},
        {"a repair tool repairs at once", {true, false, true, true, 1, false}, false},
        {"repair tool used up", {true, false, true, true, 0, false}, true},
        {"location cannot be repaired at once", {true, false, true, false, 3, false}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Varko::Ads::IsAdvCoinsButtonVisible(c.inputs), c.visible) << c.name;
    // The energy button needs an offer and the second input to be false; there is no location
    // rule.
    EXPECT_TRUE(Varko::Ads::IsAdvEnergyButtonVisible(true, false));
    EXPECT_FALSE(Varko::Ads::IsAdvEnergyButtonVisible(true, true));
    EXPECT_FALSE(Varko::Ads::IsAdvEnergyButtonVisible(false, false));
}

}  // namespace
