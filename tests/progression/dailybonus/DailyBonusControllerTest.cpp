/*
 * Checks the daily bonus controller against scripted server messages, without a screen. Three
 * kinds of message reach it: the bonus item gives the day, the track and whether a reward is due;
 * a notification lists rewards just paid; the shared configuration fills the reward tables. Each
 * test sends one or more of these and then reads the controller, the two event recorders or the
 * actions sent back. A claim needs the item first, as the action is addressed to it.
 */
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "server/items/Item.h"
#include "tests/progression/DailyTestFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Varko::DailyBonus::DailyBonusRewards;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;

constexpr std::int32_t kBonus = 300;
constexpr std::int32_t kArmed = 5901;  // the state in which a reward is due
constexpr std::int32_t kHintShown = 1;

// Puts the type above bit 18 and the count in the 18 bits below. For a type numbered 3 and a count
// of 100 this gives 3 * 262144 + 100 = 786532. A count of 262144 or more would run into the type.
std::int32_t Packed(ItemType type, std::int32_t count) { return (static_cast<std::int32_t>(type) << 18) | count; }

// Adds one day holding a single item. No day number is written: the controller takes it from the
// entry's position, starting at 0.
void AddDay(MsgConfig::SharedConfig& config, std::int32_t coins) {
    auto* unit = config.add_daily_bonus_regular_reward()->add_rewards()->mutable_item();
    unit->set_packed_type(static_cast<std::int32_t>(ItemType::coins));
    unit->set_num(coins);
}
// A chest, unlike a day, names the track length it needs. Its reward is a bonus string instead of
// an item, which gives the tables an entry that answers `IsBonus`.
void AddChest(MsgConfig::SharedConfig& config, std::int32_t days) {
    auto* chest = config.add_daily_bonus_extra_reward();
    chest->set_daysnum(days);
    chest->add_rewards()->set_bonus("BanditCoinsFactor@1h:2");
}

class DailyBonusControllerTest : public DailyTest {
protected:
    DailyBonusControllerTest() {
        // Subscribed before `Start`, so that no event of the first messages is missed.
        bonus.EvUpdated.Subscribe([this] { ++updates; });
        bonus.EvRewardReceived.Subscribe([this](const DailyBonusRewards& rewards) { received.push_back(rewards); });
        // The claim flag is true in the armed state and false in the others, which lets a test
        // turn the due reward on and off through the item's state alone.
        Start({TypeDescriptor(ItemType::dailyBonus, ItemClass::dailyBonus).Flag("claim", true, kArmed).Flag("claim", false),
               TypeDescriptor(ItemType::hintDailyBonus, ItemClass::hint)
                   .Text("key", "hintDailyBonus")
                   .Flag("active", true, kHintShown)
                   .Flag("active", false)});
    }

    // The defaults are the third day, as the index starts at 0, and a track of 6.
    void SendBonus(std::int32_t state, std::int32_t chainIndex = 2, std::int32_t track = 6) {
        Send([&](ItemList& list) {
            auto& record = Record(list, kBonus, ItemType::dailyBonus);
            record.set_state(state);
            NamedInt(record, "chainIndex", chainIndex);
            NamedInt(record, "extraRewardProgress", track);
        });
    }
    void SendNotify(NotificationType type, std::int32_t arg1, std::int32_t arg2, std::initializer_list<std::int32_t> args) {
        Send([&](ItemList& list) {
            auto* notify = list.add_notifies();
            notify->set_notification_type(static_cast<std::int32_t>(type));
            notify->set_item(kBonus);
            notify->set_arg1(arg1);
            notify->set_arg2(arg2);
            for (const std::int32_t arg : args) notify->add_args(arg);
        });
    }

    int updates = 0;
    std::vector<DailyBonusRewards> received;
};

TEST_F(DailyBonusControllerTest, TheItemGivesTheDayTheTrackAndTheDueReward) {
    EXPECT_FALSE(bonus.HasRewardToClaim());
    EXPECT_FALSE(bonus.CanShowDailyBonusScreen());
    // Claiming without an item has to do nothing: there is no id to send an action to.
    bonus.ClaimReward();
    EXPECT_TRUE(SentActions().empty()) << "no item, no claim";

    SendBonus(kArmed);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(bonus.HasRewardToClaim());
    EXPECT_EQ(bonus.RegularRewardProgress(), 2);
    EXPECT_EQ(bonus.ExtraRewardProgress(), 6);
    EXPECT_TRUE(bonus.CanShowDailyBonusScreen());
    EXPECT_TRUE(Logged("[DailyBonusController][OnUpdate] HasRewardToClaim: True"));
    EXPECT_TRUE(Logged("[DailyBonusController][OnUpdate] ChainIndex: 2"));
    bonus.ClaimReward();
    // The action carries the id of the bonus item, so the server knows what is claimed.
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{kBonus, static_cast<std::int32_t>(ActionChoice::Activate), 0}}));

    // The item is still there, but state 0 lowers the claim flag, and that alone closes the
    // screen.
    SendBonus(0);
    EXPECT_FALSE(bonus.CanShowDailyBonusScreen()) << "nothing due";
}

TEST_F(DailyBonusControllerTest, TheActiveHintBlocksTheScreen) {
    SendBonus(kArmed);
    // The hint is a separate item. While it is active the reward stays due and only the screen is
    // held back; lowering the hint opens it again without a new bonus message.
    Send([](ItemList& list) { Record(list, 400, ItemType::hintDailyBonus).set_state(kHintShown); });
    EXPECT_TRUE(bonus.HasRewardToClaim());
    EXPECT_FALSE(bonus.CanShowDailyBonusScreen());
    Send([](ItemList& list) { Record(list, 400, ItemType::hintDailyBonus).set_state(0); });
    EXPECT_TRUE(bonus.CanShowDailyBonusScreen());
}

TEST_F(DailyBonusControllerTest, AnUpdateOrRemovalWithoutAnItemIsLoggedWithoutEvent) {
    // Deletes an id that was never created, which must pass without an event.
    Send([](ItemList& list) { list.add_deleted(kBonus); });
    SendBonus(kArmed);
    Send([](ItemList& list) { list.add_deleted(kBonus); });
    EXPECT_FALSE(bonus.HasRewardToClaim());
    // A client whose actor missed the creation: the error path of the update.
    bonus.OnUpdate(static_cast<Varko::DailyBonus::DailyBonusAspect*>(nullptr));
    EXPECT_TRUE(Logged("[DailyBonusController][OnUpdate] Aspect is null"));
    // Only `SendBonus` counted. Neither deletion nor the null update raised the event.
    EXPECT_EQ(updates, 1);
}

// The first `arg1` entries are regular rewards and the next `arg2` are extra ones, both cut to
// what is present. With 2 and 3 over two entries the regular part takes both and the extra part
// gets none; with 1 and 4 it splits 1 and 1. A negative count reads as 0, so -1 and 2 give 0 and
// 2, while 1 and -5 give 1 and 0, with the second entry left unused.
TEST_F(DailyBonusControllerTest, TheRewardNotificationSplitsItsArgumentsRegularFirst) {
    const std::int32_t coins = Packed(ItemType::coins, 100);
    const std::int32_t energy = Packed(ItemType::energy, 5);
    struct Case {
        std::int32_t arg1, arg2;
        std::vector<std::int32_t> args;
        std::size_t regular, extra;
    };
    // Counts the entries do not hold, or negative ones, read only the entries present.
    const std::vector<Case> cases = {{1, 0, {coins}, 1, 0},         {1, 2, {coins, energy, energy}, 1, 2},
                                     {2, 3, {coins, energy}, 2, 0}, {1, 4, {coins, energy}, 1, 1},
                                     {-1, 2, {coins, energy}, 0, 2}, {1, -5, {coins, energy}, 1, 0},
                                     {0, 0, {}, 0, 0}};
    for (const Case& c : cases) {
        received.clear();
        Send([&](ItemList& list) {
            auto* notify = list.add_notifies();
            notify->set_notification_type(static_cast<std::int32_t>(NotificationType::DailyBonusReward));
            notify->set_arg1(c.arg1);
            notify->set_arg2(c.arg2);
            for (const std::int32_t arg : c.args) notify->add_args(arg);
        });
        // Even the empty notice raises the event once. The assertion also guards the index below.
        ASSERT_EQ(received.size(), 1U) << c.arg1 << "/" << c.arg2;
        EXPECT_EQ(received[0].RegularRewards().size(), c.regular) << c.arg1 << "/" << c.arg2;
        EXPECT_EQ(received[0].ExtraRewards().size(), c.extra) << c.arg1 << "/" << c.arg2;
    }
    received.clear();
    // Sizes alone would not reveal swapped parts, so the types are read too: the coins come first,
    // and the last of the three entries is the second extra reward.
    SendNotify(NotificationType::DailyBonusReward, 1, 2, {coins, energy, energy});
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].RegularRewards()[0].ItemType(), ItemType::coins);
    EXPECT_EQ(received[0].ExtraRewards()[1].ItemType(), ItemType::energy);

    received.clear();
    SendNotify(NotificationType::DailyBonusRewardClaimed__obsolete, 1, 0, {coins});
    SendNotify(NotificationType::PersonalJackPot, 1, 0, {coins});
    EXPECT_TRUE(received.empty()) << "other kinds are ignored";
}

TEST_F(DailyBonusControllerTest, EachSharedConfigurationReplacesTheTables) {
    SendShared([](MsgConfig::SharedConfig& config) {
        // Day 3 gets 100 * (3 + 1) = 400, which the controller reports as 400000 after applying
        // the coins' factor of 1000.
        for (std::int32_t day = 0; day < 7; ++day) AddDay(config, 100 * (day + 1));
        AddChest(config, 7);
        AddChest(config, 14);
    });
    ASSERT_EQ(bonus.RegularRewards().size(), 7U);
    EXPECT_EQ(bonus.RegularRewards()[3].Day(), 3);
    EXPECT_EQ(bonus.RegularRewards()[3].Rewards()[0].ItemCount(), 400 * 1000) << "in the coins' nominal";
    ASSERT_EQ(bonus.ExtraRewards().size(), 2U);
    EXPECT_EQ(bonus.ExtraRewards()[1].ProgressToGet(), 14);
    EXPECT_TRUE(bonus.ExtraRewards()[0].Rewards()[0].IsBonus());

    // Smaller than the first configuration on purpose. Tables that were appended to would now hold
    // 8 days and 3 chests instead of 1 and 1.
    SendShared([](MsgConfig::SharedConfig& config) {
        AddDay(config, 50);
        AddChest(config, 30);
    });
    EXPECT_EQ(bonus.RegularRewards().size(), 1U);
    ASSERT_EQ(bonus.ExtraRewards().size(), 1U);
    EXPECT_EQ(bonus.ExtraRewards()[0].ProgressToGet(), 30);
    bonus.Reset();
    EXPECT_TRUE(bonus.RegularRewards().empty() && bonus.ExtraRewards().empty());
}

}  // namespace
}  // namespace VarkoTest
