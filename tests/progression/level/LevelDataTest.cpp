/*
 * Sends versions of one level item, id 5, to the client and checks what LevelData makes of them:
 * its events, the player level counter, the progress and the split of the packed rewards. The
 * fixture logs event names in the order they are raised, so a test clears the log before a send
 * whose events it wants to see alone. Removing the item is covered too, as LevelData outlives it
 * and keeps its last values.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "tests/support/progression/PlayerStateFixture.h"

namespace VarkoTest {
namespace {

using Varko::Core::CounterID;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Server::ItemOrBonus;

/// Packed rewards: energy a, diamonds b, shields c.
std::int32_t Energy(std::int32_t n) { return (3 << 18) | n; }
// The type is shifted above the low 18 bits, so Diamonds(2) is 42 * 262144 + 2 = 11010050.
std::int32_t Diamonds(std::int32_t n) { return (42 << 18) | n; }
std::int32_t Shields(std::int32_t n) { return (6 << 18) | n; }

// Drops the types and keeps the counts. The split test gives its rewards the distinct counts 1, 2
// and 3, so a count is enough to tell which reward landed where.
std::vector<std::int64_t> Counts(const std::vector<ItemOrBonus>& rewards) {
    std::vector<std::int64_t> counts;
    for (const auto& reward : rewards) counts.push_back(reward.ItemCount());
    return counts;
}

class LevelDataTest : public PlayerStateTest {
protected:
    // Subscribing before Start means that an event raised by the descriptors alone would be
    // logged; the first test's single "Changed" shows there is none.
    LevelDataTest() {
        level.Changed.Subscribe([this](Varko::Player::LevelData&) { events.push_back("Changed"); });
        level.LevelChanged.Subscribe([this](Varko::Player::LevelData&) { events.push_back("LevelChanged"); });
        level.ScoreChanged.Subscribe([this](Varko::Player::LevelData&) { events.push_back("ScoreChanged"); });
        Start({{ItemType::level, ItemClass::level}});
    }

    // The id stays 5, so a repeated call updates the same item instead of adding another. The
    // default list {0} is a bare count with no rewards behind it.
    void SendLevel(std::int32_t current, std::int32_t committed, std::int64_t score, std::vector<std::int32_t> nums = {0},
                   std::int64_t next = 2000, std::int64_t start = 1000) {
        Send([&](ItemList& list) {
            auto& record = Record(list, 5, ItemType::level);
            record.set_num1(current);
            record.set_num2(committed);
            record.set_num3(score);
            record.set_num4(next);
            NamedLong(record, "startLevelScores", start);
            for (const std::int32_t n : nums) record.add_nums(n);
        });
    }

    Varko::Player::LevelData& level = player.LevelInfo();
    std::vector<std::string> events;
};

TEST_F(LevelDataTest, FirstArrivalRaisesOnlyChangedThenChangesAreRaisedInOrder) {
    SendLevel(5, 5, 1200);
    EXPECT_EQ(events, (std::vector<std::string>{"Changed"}));
    EXPECT_EQ(counters.GetValue(CounterID::PlayerLevel), 5);
    EXPECT_EQ(player.GetConsumableItemCount(ItemType::stars), 1200);
    EXPECT_TRUE(level.Active());

    events.clear();
    // Level 6 with 4 committed leaves a prize to collect. The visible progress is then held at 1,
    // although a score of 1200 between 1000 and 2000 would give 0.2.
    SendLevel(6, 4, 1200);
    EXPECT_EQ(events, (std::vector<std::string>{"LevelChanged", "Changed"})) << "an unchanged score raises nothing";
    EXPECT_TRUE(level.CanGetPrize());
    EXPECT_FLOAT_EQ(level.VisibleProgress(), 1.0F);
    EXPECT_EQ(counters.GetValue(CounterID::PlayerLevel), 4) << "the counter follows the committed level";

    events.clear();
    // The committed level moves from 4 to 6 here, yet LevelChanged stays silent because the
    // current level is still 6. Progress is (1500 - 1000) / (2000 - 1000) = 0.5.
    SendLevel(6, 6, 1500);
    EXPECT_EQ(events, (std::vector<std::string>{"ScoreChanged", "Changed"}));
    EXPECT_FLOAT_EQ(level.Progress(), 0.5F);
}

TEST_F(LevelDataTest, ProgressOverTheLevelsSpan) {
    struct Case {
        std::int64_t score, next, start;
        float progress;
    };
    // A score of 900 would give -0.1 and is held at 0; 2500 would give 1.5 and is held at 1. A
    // span of 1000 to 1000 counts as full instead of dividing by zero.
    for (const Case& c : {Case{1500, 2000, 1000, 0.5F}, Case{900, 2000, 1000, 0.0F}, Case{1000, 1000, 1000, 1.0F},
                          Case{2500, 2000, 1000, 1.0F}}) {
        SendLevel(3, 3, c.score, {0}, c.next, c.start);
        EXPECT_FLOAT_EQ(level.Progress(), c.progress) << c.score << " of " << c.start << "…" << c.next;
    }
}

TEST_F(LevelDataTest, PackedListSplitsIntoNextRewardAndPrize) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> nums;
        std::vector<std::int64_t> next, collect;
    };
    // The first number says how many of the following rewards are the next ones; the rest are the
    // prize. A count of 0 makes both lists the whole remainder. A count above the list's length
    // takes what is there and leaves no prize, and -3 acts like 0.
    const std::vector<Case> cases = {
        {"[2, a, b, c]", {2, Energy(1), Diamonds(2), Shields(3)}, {1, 2}, {3}},
        {"[0, c]", {0, Shields(3)}, {3}, {3}},
        // Lists the server sent short or without their count stay within bounds.
        {"[]", {}, {}, {}},
        {"[5, a]", {5, Energy(1)}, {1}, {}},
        {"[-3, a, b]", {-3, Energy(1), Diamonds(2)}, {1, 2}, {1, 2}},
        {"[2147483647, a]", {2147483647, Energy(1)}, {1}, {}},
    };
    for (const Case& c : cases) {
        SendLevel(2, 1, 100, c.nums);
        EXPECT_EQ(Counts(level.NextReward()), c.next) << c.name;
        EXPECT_EQ(Counts(level.NextRewardForCollect()), c.collect) << c.name;
    }
}

TEST_F(LevelDataTest, RemovalLeavesTheValuesAndClearsTheCounter) {
    SendLevel(7, 6, 3000);
    level.CollectLevelPrize();
    DeliverActions();
    ASSERT_EQ(SentActions().size(), 1u);
    EXPECT_EQ(SentActions().at(0), (SentAction{5, 0, 0}));
    Remove(5);
    EXPECT_FALSE(level.Active());
    EXPECT_EQ(counters.GetValue(CounterID::PlayerLevel), 0);
    EXPECT_EQ(level.CurrentLevel(), 7);
    EXPECT_EQ(level.Score(), 3000);
    // The values of level 7 are still readable, so the collect has to depend on the item being
    // present and not on the levels, which would still promise a prize.
    level.CollectLevelPrize();
    DeliverActions();
    EXPECT_EQ(SentActions().size(), 1u) << "nothing to collect without a level item";

    // A new item after a reconnect starts from the markers again: no change is raised.
    events.clear();
    // Level and score both differ from the kept 7 and 3000, but the first arrival after a removal
    // counts as a fresh start.
    SendLevel(8, 8, 4000);
    EXPECT_EQ(events, (std::vector<std::string>{"Changed"}));
}

}  // namespace
}  // namespace VarkoTest
