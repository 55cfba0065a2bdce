/*
 * Checks what the location manager answers, stores, logs and sends as location records and
 * notifications arrive. Configure supplies the names, and a name's index in that list is the
 * location's id. Tests then build a list, pass it to Send, and question locations or compare the
 * events, pop-ups and actions it caused. State carries over from one list to the next within a
 * test, so later expectations build on earlier sends until Reset is called.
 */
#include <gtest/gtest.h>

#include "locations/model/LocationAspect.h"
#include "tests/locations/model/LocationsFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Server::ItemUnit;

constexpr StateFlags kOpen{};
constexpr StateFlags kLocked{.disabled = true};
// The claim flag depends on its partner: with disabled it is a start bonus waiting to be taken,
// and with active it is a defence reward. LocationHasStartBonus and LocationHasDefendedBonus tell
// the two apart.
constexpr StateFlags kStartBonus{.disabled = true, .claim = true};
constexpr StateFlags kCompleted{.active = true};
constexpr StateFlags kCompletedWithReward{.claim = true, .active = true};
constexpr StateFlags kDamaged{.mark = true};

class LocationManagerTest : public LocationsTest {
protected:
    LocationManagerTest() { Configure({"harbor", "desert", "forest", "tundra", "canyon", "island"}); }
};

TEST_F(LocationManagerTest, NewLocationRaisesUpdatedTwiceAtTheEndOfItsListAndNothingWithoutSubscribers) {
    auto unheard = List();
    Location(*unheard, 0, kOpen);
    Send(unheard);  // no subscriber: the queue is dropped

    std::vector<std::int32_t> updated;
    std::size_t createdSeenAtRaise = 0;
    locations.LocationUpdated.Subscribe([&](std::int32_t id) {
        updated.push_back(id);
        // Looking the location up inside the handler shows that the record is already in place
        // when the event is raised.
        createdSeenAtRaise = locations.GetLocationOrNull(1) != nullptr ? 1 : 0;
    });
    auto list = List();
    Location(*list, 1, kOpen);
    Send(list);
    // One raise comes from the creation and one from the first update. Id 0 is missing because its
    // raises were dropped before the subscription, not kept for later. Since location 0 is already
    // known, its next record adds one raise.
    EXPECT_EQ(updated, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(createdSeenAtRaise, 1u);

    auto update = List();
    Location(*update, 0, kCompleted);
    Send(update);
    EXPECT_EQ(updated, (std::vector<std::int32_t>{1, 1, 0}));
}

TEST_F(LocationManagerTest, LastLocationFollowsTheHighestEnterableIdAndNeverDrops) {
    auto list = List();
    Location(*list, 0, kCompleted);
    Location(*list, 1, kOpen);
    Location(*list, 2, kStartBonus);  // locked but with its start bonus waiting: enterable
    Location(*list, 3, kLocked);
    Send(list);
    // Id 3 is higher but locked with no bonus waiting, so 2 is the highest that can be entered.
    // Its name is the one written under LAST_BUNDLE.
    EXPECT_EQ(locations.LastLocation(), 2);
    EXPECT_TRUE(locations.IsLastLocation(2));
    EXPECT_EQ(storage.GetString(Varko::Locations::LocationManager::LAST_BUNDLE, ""), "forest");
    EXPECT_TRUE(Logged("[BundleManager] [DontUnload] forest"));
    EXPECT_TRUE(Logged("[BundleManager] [CanUnload]  harbor"));

    auto lower = List();
    Location(*lower, 1, kCompleted);
    Send(lower);
    EXPECT_EQ(locations.LastLocation(), 2);
    EXPECT_EQ(storage.GetString(Varko::Locations::LocationManager::LAST_BUNDLE, ""), "forest");

    locations.Reset();
    // After Reset, -1 stands for "no location" in both answers.
    EXPECT_EQ(locations.LastLocation(), -1);
    EXPECT_EQ(locations.ActiveLocation(), -1);
}

TEST_F(LocationManagerTest, GradeChangeAfterTheFirstSightIsAnUpgradeOfThisSession) {
    auto first = List();
    Named(Location(*first, 0, kCompleted), "gradeReward", 2);
    Send(first);
    EXPECT_FALSE(locations.WasUpgradeThisSession(0));  // first sight (creation and first update)

    auto same = List();
    Named(Location(*same, 0, kCompleted), "gradeReward", 2);
    Send(same);
    EXPECT_FALSE(locations.WasUpgradeThisSession(0));

    auto bought = List();
    LocItems::Item& record = Location(*bought, 0, kCompleted);
    Named(record, "gradeReward", 2);
    // The gradeReward value stays at 2 while bonuses goes from unset to 1, so a change in one
    // grade is enough to count as an upgrade. The identical record sent before it did not count.
    Named(record, "bonuses", 1);
    Send(bought);
    EXPECT_TRUE(locations.WasUpgradeThisSession(0));
    EXPECT_FALSE(locations.WasUpgradeThisSession(5));

    // After a restart the next sight is a first sight again.
    locations.Reset();
    auto again = List();
    Named(Location(*again, 1, kCompleted), "gradeTime", 1);
    Send(again);
    EXPECT_FALSE(locations.WasUpgradeThisSession(1));
}

TEST_F(LocationManagerTest, CanSeeLocationReachesThreePastTheLastLocation) {
    struct Case {
        std::int32_t id;
        bool visible;
    };
    // The visible range ends at the last location plus three. With no location the last one is -1,
    // so 2 is still visible and 3 is not. With last location 5 the range ends at 8.
    for (const Case c : {Case{-1, true}, Case{0, true}, Case{2, true}, Case{3, false}}) {
        EXPECT_EQ(locations.CanSeeLocation(c.id), c.visible) << "no location, id " << c.id;
    }
    auto list = List();
    Location(*list, 0, kOpen);
    Location(*list, 1, kOpen);
    Location(*list, 5, kOpen);  // enterable, so visible although far ahead
    Send(list);
    ASSERT_EQ(locations.LastLocation(), 5);
    for (const Case c : {Case{8, true}, Case{9, false}}) {
        EXPECT_EQ(locations.CanSeeLocation(c.id), c.visible) << "last 5, id " << c.id;
    }
}

TEST_F(LocationManagerTest, RepairQuestionsFollowCompletionHistory) {
    auto list = List();
    Location(*list, 0, kDamaged).set_bit(true);     // completed before, damaged now
    Location(*list, 1, kCompleted).set_bit(true);   // completed and intact
    Location(*list, 2, kDamaged);                   // never completed
    Send(list);
    struct Case {
        std::int32_t id;
        bool cardsFalseConfig;
        bool cardsTrueConfig;
        bool fastRepair;
    };
    // Location 1 was completed before but is intact, so it has nothing to fast repair. Location 2
    // is damaged but was never completed, so it still needs cards and cannot be fast repaired. The
    // unknown ids -1 and 9 get the same answers as location 2.
    const Case cases[] = {{0, false, true, true}, {1, false, true, false}, {2, true, true, false}, {-1, true, true, false},
                          {9, true, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(locations.CardsNeedToRepair(c.id), c.cardsFalseConfig) << c.id;
        EXPECT_EQ(locations.CanFastRepair(c.id), c.fastRepair) << c.id;
    }
    // The records stay as they were and the second argument changes, so the new answers come from
    // the configuration alone. With true, a location needs cards even if it was completed before.
    // This must follow the loop above, which relies on the earlier setting.
    Configure({"harbor", "desert", "forest"}, true);
    for (const Case& c : cases) EXPECT_EQ(locations.CardsNeedToRepair(c.id), c.cardsTrueConfig) << c.id;

    locations.FastRepair(1);  // not repairable: nothing sent
    // Fast repair still works under the new configuration, so it depends on the damage and the
    // completion history, not on the card setting. The location with id 0 is item 100, which is
    // the first number of the sent pair.
    locations.FastRepair(0);
    EXPECT_EQ(SentActions(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{100, 2}}));
    EXPECT_TRUE(Logged("[LocationAspect] [FastRepair] [0]"));
}

TEST_F(LocationManagerTest, CanSpeedupByAdsWhenOneAdvertCoversTheRestOfTheWait) {
    struct Case {
        StateFlags flags;
        std::int64_t skipMs;
        bool canSpeedUp;
    };
    // The wait ends 60,000 ms after kGameTimeMs. A skip of 120,000 covers that and a skip of 1,000
    // does not. A reward already waiting, or a location that is not completed, rules the advert
    // out however long the skip is.
    const Case cases[] = {{kCompleted, 120'000, true},
                          {kCompleted, 1'000, false},
                          {kCompletedWithReward, 120'000, false},
                          {kOpen, 120'000, false}};
    std::int32_t id = 0;
    for (const Case& c : cases) {
        auto list = List();
        LocItems::Item& record = Location(*list, id, c.flags);
        NamedLong(record, "timeTo", kGameTimeMs + 60'000);
        NamedLong(record, "duration", 600'000);
        NamedLong(record, "skipPeriod", c.skipMs);
        Send(list);
        EXPECT_EQ(locations.CanSpeedupByAds(id), c.canSpeedUp) << id;
        // The time is present in all four cases, also where speeding up is refused, so a non-null
        // answer here does not mean that CanSpeedupByAds is true.
        ASSERT_NE(locations.LocationTimeToDefendedBonusOrNull(id), nullptr);
        ++id;
    }
    EXPECT_FALSE(locations.CanSpeedupByAds(42));
    // An unknown id gives null here, so callers must check the pointer before reading it.
    EXPECT_EQ(locations.LocationTimeToDefendedBonusOrNull(42), nullptr);
}

TEST_F(LocationManagerTest, ProgressPercentsStopAtTheFirstGapOrNegativeValue) {
    auto list = List();
    LocItems::Item& ahead = Location(*list, 0, kOpen);
    Named(ahead, "nextProgressReward0", 30);
    Named(ahead, "nextProgressReward1", 70);
    // Step 2 is absent, so reading ends after 30 and 70 and this 90 is not reached. In the next
    // record the -1 at step 1 ends it in the same way, and the 80 behind it is ignored.
    Named(ahead, "nextProgressReward3", 90);
    LocItems::Item& stopped = Location(*list, 1, kOpen);
    Named(stopped, "nextProgressReward0", 30);
    Named(stopped, "nextProgressReward1", -1);
    Named(stopped, "nextProgressReward2", 80);
    Send(list);
    EXPECT_EQ(locations.GetLocationOrNull(0)->ProgressPercents(), (std::vector<std::int32_t>{30, 70}));
    EXPECT_EQ(locations.GetLocationOrNull(1)->ProgressPercents(), (std::vector<std::int32_t>{30}));
    // The record sets no current progress and the location has no buildings, and the answer is
    // 100.
    EXPECT_EQ(locations.GetLocationOrNull(0)->CurrentProgressPercents(), 100);
}

TEST_F(LocationManagerTest, UnknownIdsAndNamesAnswerNeutrallyAndAreLogged) {
    // Lookups that fail return an empty name, -1, null, false or an empty cost, so callers can go
    // on without a special case. The two name lookups also write a log line that quotes what was
    // asked for.
    EXPECT_EQ(locations.GetLocationName(9), "");
    EXPECT_TRUE(Logged("[LocationManager] [GetLocationName] Unknown location \"9\""));
    EXPECT_EQ(locations.GetLocationID("nowhere"), -1);
    EXPECT_TRUE(Logged("[LocationManager] [GetLocationID] Unknown location \"nowhere\""));
    EXPECT_EQ(locations.GetLocationID("forest"), 2);
    EXPECT_EQ(locations.GetLocationLocalizationId(1), "ui.city.desert");
    EXPECT_EQ(locations.GetLocationOrNull(9), nullptr);
    EXPECT_FALSE(locations.CanEnterLocation(9));
    EXPECT_FALSE(locations.IsBuiltLocation(9));
    EXPECT_FALSE(locations.CanUpgrade(9));
    EXPECT_TRUE(locations.LocationShieldActivationCost(9).IsEmpty());
    EXPECT_EQ(locations.FindFirstBrokenLocation(), -1);
    locations.LocationTakeBonus(9);
    // Taking all bonuses is sent to the controller item, so without one there is nothing to
    // address and no action goes out.
    locations.LocationTakeAllBonuses();  // no field controller item
    locations.ActivateLocationShield(9);
    EXPECT_TRUE(SentActions().empty());

    // No icon is found for the name, but a usable picture is returned all the same and the miss is
    // logged.
    const auto icon = locations.GetLocationIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 4);
    EXPECT_TRUE(Logged("No icon with correct name for harbor in correct folder"));
}

TEST_F(LocationManagerTest, UnusableNamesStandAsUnknownAndNeverReachTheStoredSettings) {
    // Three of the five names are refused: the one with path parts, the one of 65 characters and
    // the one that starts with a dash. Each keeps its place in the list, so "ok.name-2" still has
    // id 4. Closing the gaps would shift the ids of later locations.
    Configure({"harbor", "../../etc", std::string(65, 'a'), "-dash", "ok.name-2"});
    EXPECT_EQ(LoggedStartingWith("[LocationManager] [SharedConfig] Location "), 3u);
    EXPECT_EQ(locations.GetLocationName(1), "");
    EXPECT_EQ(locations.GetLocationName(4), "ok.name-2");
    EXPECT_EQ(locations.GetLocationID("../../etc"), -1);

    auto list = List();
    Location(*list, 1, kOpen);
    Send(list);
    // The location itself still counts as the last one; it is its name that must not be used. The
    // default "none" coming back shows that nothing was stored under the key.
    EXPECT_EQ(locations.LastLocation(), 1);
    EXPECT_EQ(storage.GetString(Varko::Locations::LocationManager::LAST_BUNDLE, "none"), "none");
    EXPECT_EQ(LoggedStartingWith("[BundleManager] [DontUnload]"), 0u);
}

TEST_F(LocationManagerTest, QueriesFollowTheStateFlags) {
    auto list = List();
    Location(*list, 0, kCompletedWithReward);
    Location(*list, 1, kDamaged);
    Location(*list, 2, kStartBonus);
    LocItems::Item& upgradable = Location(*list, 3, kOpen);
    // Location 3 has a periodNext and can be upgraded. Location 1 has none and is damaged, and
    // cannot.
    NamedLong(upgradable, "periodNext", 5000);
    Add(*list, 50, kControllerType, {});
    Send(list);
    EXPECT_TRUE(locations.LocationHasDefendedBonus(0));
    EXPECT_TRUE(locations.HasAnyDefenceReward());
    EXPECT_TRUE(locations.LocationHasStartBonus(2));
    EXPECT_FALSE(locations.LocationHasDefendedBonus(2));
    EXPECT_TRUE(locations.IsDamagedLocation(1));
    EXPECT_EQ(locations.FindFirstBrokenLocation(), 1);
    // A damaged location counts as uncompleted, so location 1 answers both this search and the
    // search for a broken one.
    EXPECT_EQ(locations.FindFirstUncompletedLocation(), 1);
    EXPECT_EQ(locations.FindFirstRewardedLocation(), 0);
    EXPECT_TRUE(locations.CanUpgrade(3));
    EXPECT_FALSE(locations.CanUpgrade(1));
    EXPECT_FALSE(locations.IsActiveLocationBuilt());
    locations.ActivateLocation(0);
    EXPECT_TRUE(locations.IsActiveLocationBuilt());

    locations.LocationTakeBonus(0);
    locations.LocationTakeAllBonuses();
    locations.GetLocationOrNull(3)->Upgrade(BrisenKovald::Enums::LocationUpgrades::Time);
    // The pairs are item id and action number. Locations 0 and 3 are items 100 and 103, while
    // taking all bonuses uses the same action 4 on controller item 50.
    EXPECT_EQ(SentActions(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{100, 4}, {50, 4}, {103, 3}}));
    EXPECT_TRUE(Logged("[LocationAspect] [Upgrade] [3]"));
    EXPECT_TRUE(Logged("FieldLocation [0][T0 R0 B0] Completed=True, NeedFix=False, Reward=True"));
}

TEST_F(LocationManagerTest, DefenceBonusAllHandsEveryGroupInOrderAndDropsATruncatedOne) {
    const std::int32_t coins100 = Packed(ItemType::coins, 100);
    const std::int32_t energy5 = Packed(ItemType::energy, 5);
    auto list = List();
    // The first arg1 entries are the aggregated rewards, here two. Groups follow, each made of a
    // location id, a packed main reward, the number of random rewards and then those rewards.
    // Location 0 takes four entries with one random reward, location 3 takes three with none, and
    // 2 + 4 + 3 uses up all nine.
    LocItems::ItemNotify& notify =
        Notify(*list, NotificationType::LocationDefenceBonusAll,
               {coins100, energy5, /*location 0*/ 0, coins100, 1, energy5, /*location 3*/ 3, energy5, 0});
    notify.set_arg1(2);
    Send(list);
    ASSERT_EQ(popUps.autocollect.size(), 1u);
    const auto& shown = popUps.autocollect[0];
    ASSERT_EQ(shown.rewards.size(), 2u);
    EXPECT_EQ(shown.rewards[0].LocationId, 0);
    EXPECT_EQ(shown.rewards[0].main, ItemUnit::FromPackedType(static_cast<std::int32_t>(ItemType::coins), 100));
    ASSERT_EQ(shown.rewards[0].random.size(), 1u);
    EXPECT_EQ(shown.rewards[1].LocationId, 3);
    EXPECT_EQ(shown.aggregated.size(), 2u);
    EXPECT_TRUE(Logged("[LocationManager] [HandleNotifications] [LocationDefenceBonusAll] 2 Aggregated from 2 Locations"));

    // The group is complete, but arg1 is 0 and there is no aggregated reward, so no further pop-up
    // is shown.
    auto none = List();
    Notify(*none, NotificationType::LocationDefenceBonusAll, {0, coins100, 0}).set_arg1(0);
    Send(none);
    EXPECT_EQ(popUps.autocollect.size(), 1u);

    // Location 4 announces three random rewards and one entry is left. That group is dropped with
    // a log line, while the complete group of location 0 before it is still shown. Trusting the
    // count would read past the end of the entries.
    auto truncated = List();
    Notify(*truncated, NotificationType::LocationDefenceBonusAll, {coins100, 0, coins100, 0, 4, coins100, 3, energy5})
        .set_arg1(1);
    Send(truncated);
    ASSERT_EQ(popUps.autocollect.size(), 2u);
    ASSERT_EQ(popUps.autocollect[1].rewards.size(), 1u);
    EXPECT_EQ(popUps.autocollect[1].rewards[0].LocationId, 0);
    EXPECT_EQ(LoggedStartingWith("[LocationManager] [HandleNotifications] [LocationDefenceBonusAll] args end inside a group"), 1u);
}

TEST_F(LocationManagerTest, SingleDefenceBonusProgressRewardAndAdvertCoinsBecomeEvents) {
    std::vector<std::string> prizes;
    locations.SingleLocationPrizeRecieved.Subscribe(
        [&](std::int32_t id, const LocationReward& reward) { prizes.push_back(std::to_string(id) + " " + reward.ToString()); });
    std::vector<std::int64_t> coins;
    locations.evAdvCoins.Subscribe([&](const ItemUnit& unit) { coins.push_back(unit.Num()); });
    std::vector<std::size_t> progress;
    locations.LocationProgressRewardRecieved.Subscribe(
        [&](std::int32_t, std::int32_t percent, const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards) {
            // Packs two checks into one number: percent 50 times 10 plus one reward gives 501.
            progress.push_back(static_cast<std::size_t>(percent) * 10 + rewards.size());
        });

    auto list = List();
    // Here item holds the bare type and arg2 the amount, so 7 becomes 7000 coins for location 2,
    // and the entries are the random rewards. AdvReward below packs type and amount together into
    // item.
    LocItems::ItemNotify& bonus = Notify(*list, NotificationType::LocationDefenceBonus, {Packed(ItemType::energy, 5)});
    bonus.set_item(static_cast<std::int32_t>(ItemType::coins));
    bonus.set_arg1(2);
    bonus.set_arg2(7);
    Notify(*list, NotificationType::AdvReward).set_item(Packed(ItemType::coins, 3));
    // This advert reward is energy, so evAdvCoins stays silent and the coins list ends with the
    // single 3000.
    Notify(*list, NotificationType::AdvReward).set_item(Packed(ItemType::energy, 3));
    LocItems::ItemNotify& reward = Notify(*list, NotificationType::LocationProgressReward, {Packed(ItemType::energy, 1)});
    reward.set_arg1(2);
    reward.set_arg2(50);
    // FieldRepair is checked through its log line, which takes the location from arg1.
    Notify(*list, NotificationType::FieldRepair).set_arg1(2);
    Send(list);

    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0], "2 Lid=2 => (coins, 7000) + [Item(energy, 5)]");
    EXPECT_TRUE(Logged("[LocationManager] [HandleNotifications] [LocationDefenceBonus] Lid=2 => (coins, 7000) + [Item(energy, 5)]"));
    EXPECT_EQ(coins, (std::vector<std::int64_t>{3000}));
    EXPECT_EQ(progress, (std::vector<std::size_t>{501}));
    EXPECT_TRUE(Logged("[LocationManager] [HandleNotifications] [ FieldRepair ] LocationId = 2"));
}

}  // namespace
}  // namespace VarkoTest
