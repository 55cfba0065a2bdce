/*
 * Sends item lists and notifications into the player data as the server would and checks what
 * other code can then read or hear. A count can arrive in three places: a counter, the table of
 * counts by packed type, and the event of its own resource. The fixture listens to the table's
 * event from its constructor and keeps the raised pairs in `consumables`, while the tests
 * subscribe to the resource events they need. `StartWithResources` registers the item descriptors
 * and then clears that record, so an expected list holds only what the test itself caused.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/timers/TimerId.h"
#include "core/types/PackedType.h"
#include "progression/player/RewardBoxAspect.h"
#include "tests/support/progression/PlayerStateFixture.h"

namespace VarkoTest {
namespace {

using Varko::Core::CounterID;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::ItemClass;

class PlayerDataTest : public PlayerStateTest {
protected:
    PlayerDataTest() {
        player.evConsumableItemChanged.Subscribe(
            [this](std::int32_t type, std::int64_t count) { consumables.emplace_back(type, count); });
    }

    void StartWithResources() {
        // Two descriptors matter beyond their type: rewardBox supplies the style `wall` for a box
        // that sends none, and jackpotB1 never gets an item, so it must leave no count.
        Start({{ItemType::coins, ItemClass::coins},
               {ItemType::energy, ItemClass::energy},
               {ItemType::shield, ItemClass::shield},
               {ItemType::diamonds, ItemClass::diamonds},
               {ItemType::toolRepair, ItemClass::toolRepair},
               {ItemType::toolLocationShield, ItemClass::toolLocationShield},
               {ItemType::linkReward, ItemClass::linkReward},
               TypeDescriptor(ItemType::rewardBox, ItemClass::rewardBox).Resource("style", "wall"),
               TypeDescriptor(ItemType::jackpotB1, ItemClass::jackpot),
               TypeDescriptor(ItemType::jackpotS, ItemClass::jackpot)});
        consumables.clear();
        log.entries.clear();
    }

    std::vector<std::pair<std::int32_t, std::int64_t>> consumables;
};

TEST_F(PlayerDataTest, CoinsAreScaledByTheNominalAndSaturate) {
    StartWithResources();
    std::vector<std::int64_t> raised;
    player.evCoinsChanged.Subscribe([&](std::int64_t coins) { raised.push_back(coins); });
    // Seven in `num3` makes 7000 because a coin amount is multiplied by a nominal of 1000.
    Send([](ItemList& list) { Record(list, 1, ItemType::coins).set_num3(7); });
    EXPECT_EQ(player.Coins(), 7000);
    EXPECT_EQ(counters.GetValue(CounterID::PlayerCoins), 7000);
    EXPECT_EQ(consumables, (std::vector<std::pair<std::int32_t, std::int64_t>>{{2, 7000}}));

    // An amount no nominal can carry saturates rather than wrapping to a negative count.
    Send([](ItemList& list) { Record(list, 1, ItemType::coins).set_num3(std::numeric_limits<std::int64_t>::max() / 10); });
    // A tenth of the largest value times 1000 is about a hundred times too large, so the product
    // is clamped to the limit. The same holds at the negative end.
    EXPECT_EQ(player.Coins(), std::numeric_limits<std::int64_t>::max());
    Send([](ItemList& list) { Record(list, 1, ItemType::coins).set_num3(std::numeric_limits<std::int64_t>::min() / 10); });
    EXPECT_EQ(player.Coins(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(PlayerDataTest, ACountIsRaisedWhenFirstSeenAndWhenItChanges) {
    StartWithResources();
    std::vector<std::int32_t> diamonds;
    player.evDiamondsChanged.Subscribe([&](std::int32_t count) { diamonds.push_back(count); });
    for (const std::int32_t num : {0, 0, 25, 25}) {
        Send([num](ItemList& list) { Record(list, 4, ItemType::diamonds).set_num1(num); });
    }
    // The table raises the first 0 once and then only the change; the resource event every time.
    EXPECT_EQ(consumables, (std::vector<std::pair<std::int32_t, std::int64_t>>{{42, 0}, {42, 25}}));
    EXPECT_EQ(diamonds, (std::vector<std::int32_t>{0, 0, 25, 25}));
    EXPECT_EQ(player.Diamonds(), 25);
    EXPECT_EQ(counters.GetValue(CounterID::PlayerDiamonds), 25);
}

TEST_F(PlayerDataTest, OneUpdateSetsTheCounterThenTheTableThenRaisesItsEvent) {
    StartWithResources();
    std::vector<std::string> order;
    // Reads the counter and the log at the moment the table raises its event, so the recorded text
    // shows which steps came before it.
    player.evConsumableItemChanged.Subscribe([&](std::int32_t, std::int64_t count) {
        order.push_back("table " + std::to_string(count) + " counter " +
                        std::to_string(counters.GetValue(CounterID::PlayerEnergy)) + " logged " +
                        (Logged("[PlayerData] [SetEnergy]") ? "yes" : "no"));
    });
    // Puts the getter beside the event's argument: 40/40 means that the stored value is already
    // the new one when listeners run.
    player.energyChanged.Subscribe([&](std::int32_t count) { order.push_back("energy " + std::to_string(player.Energy()) + "/" + std::to_string(count)); });
    Send([](ItemList& list) {
        auto& energy = Record(list, 2, ItemType::energy);
        energy.set_num1(40);
        energy.set_num2(50);
    });
    EXPECT_EQ(order, (std::vector<std::string>{"table 40 counter 40 logged yes", "energy 40/40"}));
    EXPECT_TRUE(Logged("[PlayerData] [SetEnergy] 40/50/50"));
    EXPECT_EQ(player.EnergyAtOnce(), 1);
}

TEST_F(PlayerDataTest, EveryEnergyUpdateReplacesTheRegenerationTimer) {
    StartWithResources();
    int raised = 0;
    player.energyChanged.Subscribe([&](std::int32_t) { ++raised; });
    // `timeTo` is a point in game time, in milliseconds, and not a delay, which is why the callers
    // add to `GameTime()`. All else stays the same between calls, so a change in the timer comes
    // from it.
    const auto energy = [this](std::int64_t timeTo) {
        Send([timeTo](ItemList& list) {
            auto& record = Record(list, 2, ItemType::energy);
            record.set_num1(10);
            record.set_num2(50);
            NamedLong(record, "timeTo", timeTo);
            NamedLong(record, "duration", 60'000);
            NamedInt(record, "atOnce", 3);
            NamedInt(record, "baseMax", 40);
        });
    };
    energy(client.TimeContext().GameTime() + 30'000);
    EXPECT_TRUE(timers.Contains(Varko::Core::ToString(Varko::Core::TimerId::EnergyRegeneration)));
    const std::int64_t firstRest = timers.GetTimeRestMs(Varko::Core::TimerId::EnergyRegeneration);
    energy(client.TimeContext().GameTime() + 50'000);
    // About 50000 ms against about 30000 ms: a timer that kept its first end could not show a
    // longer rest.
    EXPECT_GT(timers.GetTimeRestMs(Varko::Core::TimerId::EnergyRegeneration), firstRest) << "the timer follows the server";
    energy(0);
    EXPECT_FALSE(timers.Contains(Varko::Core::ToString(Varko::Core::TimerId::EnergyRegeneration)));
    EXPECT_EQ(raised, 3) << "an unchanged count still raises the energy event";
    EXPECT_EQ(consumables.size(), 1u);
    EXPECT_EQ(player.EnergyAtOnce(), 3);
    EXPECT_EQ(player.EnergyBaseMaxNum(), 40);
}

TEST_F(PlayerDataTest, ShieldEventOnlyWhenAmountOrAMaximumChanged) {
    StartWithResources();
    std::vector<std::int32_t> raised;
    player.evShieldChanged.Subscribe([&](std::int32_t amount) { raised.push_back(amount); });
    struct Case {
        std::int32_t amount, max;
        bool raises;
    };
    // The first case raises because nothing was known before, the second repeats it, the third
    // changes only the maximum from 3 to 5, and the fourth only the amount.
    for (const Case& step : {Case{1, 3, true}, Case{1, 3, false}, Case{1, 5, true}, Case{2, 5, true}}) {
        const std::size_t before = raised.size();
        const std::size_t tableBefore = consumables.size();
        Send([&](ItemList& list) {
            auto& shield = Record(list, 3, ItemType::shield);
            shield.set_num1(step.amount);
            shield.set_num2(step.max);
        });
        SCOPED_TRACE(std::to_string(step.amount) + "/" + std::to_string(step.max));
        EXPECT_EQ(raised.size() - before, step.raises ? 1u : 0u);
        // The table is compared only for the repeated case. In the third case the shield event is
        // due although the count stays 1, so the two events need not go together.
        if (!step.raises) {
            EXPECT_EQ(consumables.size(), tableBefore) << "nothing changed, nothing raised";
        }
    }
    EXPECT_EQ(player.ShieldsMax(), 5);
    EXPECT_EQ(player.ShieldsBaseMaxNum(), 5);
    EXPECT_EQ(counters.GetValue(CounterID::PlayerShields), 2);
}

TEST_F(PlayerDataTest, ToolsFollowTheirItemsAndARemovalCountsZero) {
    StartWithResources();
    std::vector<std::pair<std::int64_t, ItemType>> changes;
    player.evToolsChanged.Subscribe([&](std::int64_t amount, ItemType type) { changes.emplace_back(amount, type); });
    Send([](ItemList& list) {
        Record(list, 20, ItemType::toolRepair).set_num1(3);
        Record(list, 21, ItemType::toolLocationShield).set_num1(2);
    });
    EXPECT_TRUE(player.ToolExists(ItemType::toolRepair));
    EXPECT_EQ(player.ToolAmount(ItemType::toolRepair), 3);
    EXPECT_EQ(player.GetConsumableItemCount(ItemType::toolLocationShield), 2);
    // Removal goes by item id, here 20, and acts like an update to zero: the amount, the table and
    // the event all report 0, and the tool no longer exists.
    Remove(20);
    EXPECT_FALSE(player.ToolExists(ItemType::toolRepair));
    EXPECT_EQ(player.ToolAmount(ItemType::toolRepair), 0);
    EXPECT_EQ(player.GetConsumableItemCount(ItemType::toolRepair), 0);
    EXPECT_EQ(changes.back(), (std::pair<std::int64_t, ItemType>{0, ItemType::toolRepair}));
    EXPECT_EQ(changes.size(), 3u);
    // The limit is inclusive: with 2 held, 2 can be spent and 3 cannot.
    EXPECT_TRUE(player.CanSpend(BrisenKovald::Server::ItemUnit::FromCount(ItemType::toolLocationShield, std::nullopt, 2)));
    EXPECT_FALSE(player.CanSpend(BrisenKovald::Server::ItemUnit::FromCount(ItemType::toolLocationShield, std::nullopt, 3)));
}

TEST_F(PlayerDataTest, OtherFeaturesCountsAreMirroredByPackedType) {
    StartWithResources();
    shuffle.chips[0] = 4;
    shuffle.chips[1] = 5;
    shuffle.chips[2] = 6;
    // This event and the field item event carry no counts, so the values must be in place before
    // they are raised; the box event below brings its own.
    shuffle.EvUpdated.Invoke();
    fieldItems.cards = 17;
    fieldItems.FieldItemUpdate.Invoke();
    boxes.EvUpdated.Invoke(Varko::Features::VarkoBoxUpdate{"varko_box_super_earnable", 2});
    boxes.EvUpdated.Invoke(Varko::Features::VarkoBoxUpdate{"varko_box_gift", 9});
    Send([](ItemList& list) { Record(list, 30, ItemType::jackpotS).set_num1(150); });

    // The sub-index is counted downwards from -1024: chip 0 is at -1024, chip 1 at -1025 and chip
    // 2 at -1026, which `Pack(credits, 2)` confirms.
    EXPECT_EQ(player.GetConsumableItemCount(-1024), 4);
    EXPECT_EQ(player.GetConsumableItemCount(-1025), 5);
    EXPECT_EQ(player.GetConsumableItemCount(-1026), 6);
    EXPECT_EQ(Varko::Core::PackedType::Pack(ItemType::credits, 2), -1026);
    EXPECT_EQ(player.GetConsumableItemCount(ItemType::credits), 0) << "the chips live under the sub-indices";
    EXPECT_EQ(player.GetConsumableItemCount(ItemType::cards), 17);
    EXPECT_EQ(player.GetConsumableItemCount(ItemType::varkoBoxSuper), 2);
    EXPECT_EQ(player.GetConsumableItemCount(ItemType::varkoBoxRegular), 0);
    EXPECT_EQ(player.GetConsumableItemCount(ItemType::jackpotS), 150);
    // A jackpot type without an item is left alone.
    bool jackpotB1Seen = false;
    // Reading the count would not settle this, because an absent type and a stored 0 both read as
    // 0. The recorded events do, since a first 0 is raised as well. 68 is the number of jackpotB1.
    for (const auto& [type, count] : consumables) jackpotB1Seen = jackpotB1Seen || type == 68;
    EXPECT_FALSE(jackpotB1Seen);
}

TEST_F(PlayerDataTest, LinkRewardAndRewardBoxes) {
    StartWithResources();
    int linkChanges = 0;
    int boxesReady = 0;
    player.evLinkRewardChanged.Subscribe([&] { ++linkChanges; });
    player.evRewardBoxReady.Subscribe([&] { ++boxesReady; });
    EXPECT_FALSE(player.LinkRewardOrNull().has_value());
    Send([](ItemList& list) {
        // Rewards are read as numbered pairs from 0 until an amount is zero, so the pair at index
        // 2 is never reached and the list has one entry: type 2, coins, with 5 times the nominal,
        // 5000.
        auto& link = Record(list, 40, ItemType::linkReward);
        NamedInt(link, "rewardType0", 2);
        NamedInt(link, "rewardNum0", 5);
        NamedInt(link, "rewardType1", 3);
        NamedInt(link, "rewardNum1", 0);  // stops the list
        NamedInt(link, "rewardType2", 42);
        NamedInt(link, "rewardNum2", 9);
        Record(list, 41, ItemType::rewardBox);
    });
    ASSERT_TRUE(player.LinkRewardOrNull().has_value());
    ASSERT_EQ(player.LinkRewardOrNull()->size(), 1u);
    EXPECT_EQ(player.LinkRewardOrNull()->at(0).ItemCount(), 5000);
    EXPECT_FALSE(player.CanGetLinkReward());
    EXPECT_EQ(linkChanges, 1);
    EXPECT_EQ(boxesReady, 1);
    EXPECT_TRUE(player.HasRewardOfStyle(Varko::Player::RewardBoxStyle::wall)) << "the descriptor's style of a nameless box";
    EXPECT_FALSE(player.HasRewardOfStyle(Varko::Player::RewardBoxStyle::regular));
    EXPECT_EQ(player.GetRewardOfStyleOrNull("wall"), player.RewardBoxAspects().at(0));

    player.GetLinkReward();
    DeliverActions();
    ASSERT_EQ(SentActions().size(), 1u);
    EXPECT_EQ(SentActions().back(), (SentAction{40, 0, 0}));
    // The reward goes when the server removes its item, which brings the second link event.
    Remove(40);
    Remove(41);
    EXPECT_EQ(linkChanges, 2);
    EXPECT_FALSE(player.HasRewardBox());
    EXPECT_FALSE(player.LinkRewardOrNull().has_value());
}

TEST_F(PlayerDataTest, EnergyRegeneratedNotificationRaisesTheGain) {
    StartWithResources();
    std::vector<std::int32_t> gains;
    player.evEnegyAddedByTimeout.Subscribe([&](std::int32_t amount) { gains.push_back(amount); });
    // Both notifications travel in one list, and the gain is `arg1` of type 26 alone, so the 7
    // must not show up.
    Send([](ItemList& list) {
        auto* notify = list.add_notifies();
        notify->set_notification_type(26);
        notify->set_arg1(5);
        auto* other = list.add_notifies();
        other->set_notification_type(6);  // the level notification is not the player's
        other->set_arg1(7);
    });
    EXPECT_EQ(gains, (std::vector<std::int32_t>{5}));
}

// `Start` is not called, so these are the values before any data arrives. The level is not known
// yet and reads as the lowest 32-bit integer, unlike the counts, which read 0. The order matters
// too, as the lines are compared by position.
TEST_F(PlayerDataTest, ReportHeadersBeforeLogIn) {
    const auto lines = player.GameReportHeaders().ToVector();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (Varko::Core::GameReportHeader{"Player Level", "-2147483648"}));
    EXPECT_EQ(lines[1], (Varko::Core::GameReportHeader{"Player Energy", "0"}));
    EXPECT_EQ(lines[2], (Varko::Core::GameReportHeader{"Player Coins", "0"}));
    EXPECT_EQ(lines[3], (Varko::Core::GameReportHeader{"Player Diamonds", "0"}));
}

}  // namespace
}  // namespace VarkoTest
