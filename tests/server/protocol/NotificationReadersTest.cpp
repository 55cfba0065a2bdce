/*
 * Feeds hand-built ItemNotify messages to the typed readers and checks which field or args
 * position ends up where. The args list is positional and often holds counts that come from the
 * server, so many cases use lists that are too short, or counts that are negative or far too
 * large. Readers are expected to stay within the list, fill in defaults and log a warning. The
 * fixture collects those warnings, which lets a test assert both the values and whether a shortage
 * was reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/items.pb.h"
#include "engine/Log.h"
#include "server/protocol/NotificationReaders.h"

using namespace BrisenKovald::Protocol::Notifications;
using com::brisenkovald::core::protocol::MsgItems::ItemNotify;

namespace {

// Sets only the args list; the single fields stay unset until a test fills them.
ItemNotify WithArgs(std::initializer_list<int32_t> args) {
    ItemNotify notify;
    for (int32_t a : args) {
        notify.add_args(a);
    }
    return notify;
}

// Captures the warnings logged while a test runs. Other log levels are ignored, so an empty list
// means that no warning was given, not that nothing was logged.
class NotificationReadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        m_subscription = Engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Warning) {
                    warnings.push_back(message);
                }
            });
    }
    // The subscribed lambda holds a pointer to this fixture, so it must be removed before the
    // fixture is destroyed, or the next log line would call into a dead object.
    void TearDown() override { Engine::Log::MessageReceived().Unsubscribe(m_subscription); }
    std::vector<std::string> warnings;

private:
    Engine::SubscriptionId m_subscription{};
    // The warnings' rate limit counts from zero for every test: each sees its own first lines.
    ArgsReader::WarningCountsScope m_counts;
};

} // namespace

TEST_F(NotificationReadersTest, BanditResultReadsReelsAmountsAndChain) {
    // The first three entries are the reels and the fourth is the returned energy. With no fifth
    // entry there is no chain, which reads as index -1 and the neutral factor 1, without a
    // warning.
    ItemNotify notify = WithArgs({1, 2, 3, 9});
    notify.set_item(2);
    notify.set_arg1(10);
    notify.set_arg2(3);
    notify.set_arg3(5);
    notify.set_arg5(50);
    notify.set_arg4(12.9);
    BanditResultNotify r = BanditResultNotify::Read(notify);
    EXPECT_EQ(r.reels, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(r.energyReturned, 9);
    EXPECT_EQ(r.chainIndex, -1);
    EXPECT_EQ(r.chainFactor, 1);
    // The amounts come from the single fields, not in numeric order: added is arg1, bet is arg2,
    // base is arg3 and full is arg5.
    EXPECT_EQ(r.added, 10);
    EXPECT_EQ(r.base, 5);
    EXPECT_EQ(r.full, 50);
    EXPECT_EQ(r.bet, 3);
    EXPECT_EQ(r.scores, 12);
    EXPECT_TRUE(warnings.empty());

    // args[4] = 2 with six entries: index 7 is past the end, the last entry is the factor.
    r = BanditResultNotify::Read(WithArgs({1, 2, 3, 0, 2, 4}));
    EXPECT_EQ(r.chainIndex, 2);
    EXPECT_EQ(r.chainFactor, 4);
    r = BanditResultNotify::Read(WithArgs({1, 2, 3, 0, 0, 7, 8}));
    // Chain index 0 picks args[5 + 0] = 7. The last entry, 8, is a fallback for an index past the
    // end and is not used here.
    EXPECT_EQ(r.chainFactor, 7);
}

TEST_F(NotificationReadersTest, ScoresTruncateTowardZeroAndSaturate) {
    EXPECT_EQ(TruncateScores(-2.7), -2);
    // Converting NaN or an out-of-range double to an integer is undefined in C++, so these inputs
    // need their own handling before the cast: NaN becomes 0, and values too large clamp to the
    // nearest limit.
    EXPECT_EQ(TruncateScores(std::nan("")), 0);
    EXPECT_EQ(TruncateScores(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TruncateScores(-1e300), std::numeric_limits<int64_t>::min());
}

TEST_F(NotificationReadersTest, ChallengeBanditResultComputesBaseIn64Bits) {
    ItemNotify notify = WithArgs({4, 5, 6, 7, 8});
    notify.set_arg1(12);
    // The base is arg2 * arg3 = 10000000000, more than an int32_t can hold, so the factors must be
    // widened before they are multiplied.
    notify.set_arg2(100000);
    notify.set_arg3(100000);
    notify.set_arg5(99);
    const auto r = ChallengeBanditResultNotify::Read(notify);
    EXPECT_EQ(r.challengeId, 12);
    EXPECT_EQ(r.tokensAdded, 7);
    EXPECT_EQ(r.tokensWon, 8);
    EXPECT_EQ(r.base, 10000000000LL);
    // Added and full are both taken from arg5.
    EXPECT_EQ(r.added, 99);
    EXPECT_EQ(r.full, 99);
}

TEST_F(NotificationReadersTest, ActionCollectResultPairsStartAfterANonEmptyBoxReward) {
    // No box reward here, so the pairs begin at args[0], and arg3 says how many there are.
    ItemNotify next = WithArgs({3, 30, 4, 40});
    next.set_arg1(1);
    next.set_arg3(2);
    auto r = ActionCollectResultNotify::Read(next);
    ASSERT_EQ(r.extras.size(), 2u);
    EXPECT_EQ(r.extras[1], (BrisenKovald::Protocol::RawAmount{4, 40}));

    // With a box reward, args[0] is its count and item its type. The pairs then start one entry
    // later, at args[1].
    ItemNotify bonus = WithArgs({5, 3, 30});
    bonus.set_arg1(2);
    bonus.set_item(2);
    bonus.set_arg3(1);
    r = ActionCollectResultNotify::Read(bonus);
    EXPECT_EQ(r.boxReward, (BrisenKovald::Protocol::RawAmount{2, 5}));
    ASSERT_EQ(r.extras.size(), 1u);
    EXPECT_EQ(r.extras[0], (BrisenKovald::Protocol::RawAmount{3, 30}));

    // An empty box reward (no type, or a count of 0) holds no place of its own: the pairs start
    // at args[0], so with a count of 0 that 0 opens the first pair.
    struct EmptyBox {
        const char* what;
        int32_t item;
        std::vector<int32_t> args;
        std::vector<BrisenKovald::Protocol::RawAmount> extras;
    };
    for (const EmptyBox& c : {EmptyBox{"no type", 0, {3, 30, 4, 40}, {{3, 30}, {4, 40}}},
                              EmptyBox{"count 0", 2, {0, 3, 30, 4}, {{0, 3}, {30, 4}}}}) {
        SCOPED_TRACE(c.what);
        ItemNotify empty;
        for (const int32_t a : c.args) empty.add_args(a);
        empty.set_arg1(2);
        empty.set_item(c.item);
        empty.set_arg3(2);
        r = ActionCollectResultNotify::Read(empty);
        EXPECT_FALSE(r.boxReward.IsSet());
        EXPECT_EQ(r.extras, c.extras);
    }

    // A server count far beyond the list stops at its end.
    ItemNotify huge = WithArgs({3, 30, 4});
    // Doubling this count to get a number of entries would overflow 32 bits. Three entries hold
    // one whole pair; the leftover 4 has no partner and is not turned into an extra.
    huge.set_arg3(std::numeric_limits<int32_t>::max());
    r = ActionCollectResultNotify::Read(huge);
    EXPECT_EQ(r.extras.size(), 1u);
    EXPECT_FALSE(warnings.empty());
}

TEST_F(NotificationReadersTest, ShuffleRoundResultStopsRewardsAtTheEnd) {
    // Entries 3 to 5 are the enemy's bet and the rewards follow from entry 6. arg1 asks for five
    // rewards but two are there, so two are returned.
    ItemNotify notify = WithArgs({1, 2, 3, 4, 5, 6, 100, 200});
    notify.set_arg1(5);
    notify.set_flag1(true);
    const auto r = ShuffleRoundResultNotify::Read(notify);
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.enemyBet, (std::array<int32_t, 3>{4, 5, 6}));
    EXPECT_EQ(r.rewards, (std::vector<int32_t>{100, 200}));
    // Three rewards are missing, yet the shortage is reported once and not per entry.
    ASSERT_EQ(warnings.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(warnings[0].rfind("[ItemNotify] ShuffleRoundResult", 0), 0u);
}

TEST_F(NotificationReadersTest, LocationDefenceBonusAllWalksLocationsUntilTheEnd) {
    // two aggregated, then location 3 (main 77, 1 reward: 9), location 4 (main 88, 0 rewards)
    ItemNotify notify = WithArgs({10, 11, 3, 77, 1, 9, 4, 88, 0});
    // arg1 is the number of aggregated entries at the front; the location groups begin right after
    // them.
    notify.set_arg1(2);
    auto r = LocationDefenceBonusAllNotify::Read(notify);
    EXPECT_EQ(r.aggregated, (std::vector<int32_t>{10, 11}));
    ASSERT_EQ(r.locations.size(), 2u);
    EXPECT_EQ(r.locations[0].rewards, (std::vector<int32_t>{9}));
    EXPECT_EQ(r.locations[1].mainReward, 88);
    EXPECT_TRUE(r.ShowsPopup());
    EXPECT_TRUE(warnings.empty());

    EXPECT_FALSE(r.isShort);

    // One complete location, but no aggregated entries and no extra rewards, so there is nothing
    // to show in a popup.
    ItemNotify none = WithArgs({3, 77, 0});
    EXPECT_FALSE(LocationDefenceBonusAllNotify::Read(none).ShowsPopup());

    // A count running past the end and a negative count both stay in bounds; the group the list
    // cuts off is left out and the reading says so.
    ItemNotify bad = WithArgs({3, 77, 0, 4, 88, 1000, 1, 5, 6, -4});
    // A negative aggregated count is taken as none, so the first group still starts at args[0].
    // Location 3 is complete; location 4 announces 1000 rewards with only four entries left and is
    // dropped whole.
    bad.set_arg1(-3);
    r = LocationDefenceBonusAllNotify::Read(bad);
    ASSERT_EQ(r.locations.size(), 1u);
    EXPECT_EQ(r.locations[0].locationId, 3);
    EXPECT_TRUE(r.isShort);
    EXPECT_FALSE(warnings.empty());

    // A group whose head is cut off is left out too.
    ItemNotify head = WithArgs({3, 77, 0, 4, 88});
    // Location 4 has its main reward but no reward count, so the group cannot be completed.
    r = LocationDefenceBonusAllNotify::Read(head);
    ASSERT_EQ(r.locations.size(), 1u);
    EXPECT_TRUE(r.isShort);
}

TEST_F(NotificationReadersTest, FieldItemNotificationsShorterThanTheirLayoutSaySo) {
    struct Case {
        std::vector<int32_t> args;
        bool built;
        bool isShort;
    };
    // A built item needs three entries and a repaired one two, so the same list {4, 2} is short
    // for the first and complete for the second.
    const Case cases[] = {{{4, 2, 1}, true, false},  {{4, 2}, true, true}, {{}, true, true},
                          {{4, 2}, false, false},    {{4}, false, true}};
    for (const Case& c : cases) {
        ItemNotify notify;
        for (const int32_t arg : c.args) notify.add_args(arg);
        const auto r = c.built ? FieldItemNotify::ReadBuilt(notify) : FieldItemNotify::ReadRepaired(notify);
        EXPECT_EQ(r.isShort, c.isShort) << c.args.size() << (c.built ? " built" : " repaired");
    }
}

TEST_F(NotificationReadersTest, DailyBonusRewardSplitsRegularAndExtra) {
    ItemNotify notify = WithArgs({1, 2, 3});
    // arg1 counts the regular rewards and arg2 the extra ones, which follow directly in the same
    // list: 1 and 2 are regular, 3 is extra.
    notify.set_arg1(2);
    notify.set_arg2(1);
    const auto r = DailyBonusRewardNotify::Read(notify);
    EXPECT_EQ(r.regular, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(r.extra, (std::vector<int32_t>{3}));
}

TEST_F(NotificationReadersTest, SmallKindsReadTheirFields) {
    ItemNotify finish;
    finish.set_item(2);
    // An arg1 of 0 marks the raid as cancelled even though an item type is set.
    finish.set_arg1(0);
    EXPECT_TRUE(ActionRaidFinishNotify::Read(finish).IsCancelled());

    ItemNotify attack = WithArgs({3, 1, 2, 40});
    attack.set_arg2(5);
    attack.set_flag1(true);
    const auto a = ActionAttackResultNotify::Read(attack);
    // The new level is args[0], while the side reward takes its type from args[2] and its amount
    // from args[3].
    EXPECT_EQ(a.newLevel, 3);
    EXPECT_TRUE(a.hasSideReward);
    EXPECT_EQ(a.sideReward, (BrisenKovald::Protocol::RawAmount{2, 40}));

    ItemNotify built = WithArgs({4, 2, 1});
    built.set_item(2);
    // The item type is set, but with arg3 at 0 no bonus is reported.
    built.set_arg3(0);
    const auto b = FieldItemNotify::ReadBuilt(built);
    EXPECT_EQ(b.Position(), 5);
    EXPECT_FALSE(b.hasBonus);

    ItemNotify gifts = WithArgs({2, 5, 3});
    EXPECT_EQ(LocationInitialNotify::Read(gifts).gifts.size(), 1u);

    ItemNotify status;
    // An unlisted status is still read and merely reported as unknown, so the caller has to ask
    // before relying on it.
    status.set_arg1(6);
    EXPECT_FALSE(PurchaseStatusNotify::Read(status).IsKnownStatus());
}

// Every decoder against args shorter than its layout: no read leaves the list (the CI runs this
// under AddressSanitizer), missing positions read 0.
TEST_F(NotificationReadersTest, ShortArgumentsNeverReadOutOfBounds) {
    // This list is kept by hand: a new reader is covered only once it is added here.
    const std::vector<std::function<void(const ItemNotify&)>> readers = {
        [](const ItemNotify& n) { (void)BanditResultNotify::Read(n); },
        [](const ItemNotify& n) { (void)ChallengeBanditResultNotify::Read(n); },
        [](const ItemNotify& n) { (void)ActionCollectResultNotify::Read(n); },
        [](const ItemNotify& n) { (void)LocationInitialNotify::Read(n); },
        [](const ItemNotify& n) { (void)ActionAttackResultNotify::Read(n); },
        [](const ItemNotify& n) { (void)FieldItemNotify::ReadBuilt(n); },
        [](const ItemNotify& n) { (void)FieldItemNotify::ReadRepaired(n); },
        [](const ItemNotify& n) { (void)ShuffleRoundResultNotify::Read(n); },
        [](const ItemNotify& n) { (void)LocationDefenceBonusAllNotify::Read(n); },
        [](const ItemNotify& n) { (void)DailyBonusRewardNotify::Read(n); },
        [](const ItemNotify& n) { (void)PurchaseStatusNotify::Read(n); },
        [](const ItemNotify& n) { (void)MiniTournamentProgressNotify::Read(n); },
        [](const ItemNotify& n) { (void)LocationDefenceBonusNotify::Read(n); },
    };
    // Lengths 0 to 7 cut the layouts off at different points. The loop asserts nothing itself; it
    // relies on a bad read crashing or being caught by the sanitizer.
    for (int length = 0; length < 8; ++length) {
        ItemNotify notify;
        for (int i = 0; i < length; ++i) {
            // The third entry is huge because some layouts hold a count there, such as the reward
            // count of a location group.
            notify.add_args(i == 2 ? 1000000 : 7);
        }
        notify.set_item(2);
        // Alternates between a count that is too large and a negative one, as both could lead a
        // reader out of the list.
        notify.set_arg1(length % 2 == 0 ? 100 : -100);
        notify.set_arg2(50);
        notify.set_arg3(1000000);
        for (const auto& read : readers) {
            read(notify);
        }
    }
    // With no args at all the reels and the energy still get defined zeros.
    const auto empty = BanditResultNotify::Read(ItemNotify());
    EXPECT_EQ(empty.reels, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(empty.energyReturned, 0);
    EXPECT_FALSE(warnings.empty());
}
