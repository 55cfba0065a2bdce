// The league tournament's model over the scripted link: the calculator's league status and
// rewards, the standings around the player, the rank-change notice and the HUD badge, the status
// message's timers and best rewards, and the cup.

#include <gtest/gtest.h>

#include <vector>

#include "challenges/tournament/TournamentCalculator.h"
#include "challenges/tournament/TournamentController.h"
#include "challenges/tournament/TournamentScreen.h"
#include "game/tournament_shared.pb.h"
#include "tests/challenges/ChallengeItemsFixture.h"
#include "widgets/users/UserInfoManager.h"

namespace VarkoTest {
namespace {

namespace Msg = com::brisenkovald::game::protocol::MsgTournamentShared;
using Varko::Tournament::LeagueStatus;
using Varko::Tournament::TournamentCalculator;
using Varko::Tournament::TournamentController;

// Checks the tournament's rules and state without building its views. The calculator tests feed a
// TournamentCalculator directly, while the model tests push item lists, neighbours and a status
// message through the link and read the TournamentController. Ranks are zero-based here, -1 stands
// for no rank, and a cup's place is one-based. The order of messages matters: a rank is limited to
// the rows received so far, so tests of ranks send Neighbours before they judge them. Notices are
// measured from the last one shown, the badge from the previous rank stored in the item.
constexpr std::int64_t kMe = 7;
constexpr std::int32_t kCoins = static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins);

// Splits the zero-based places in three: the first `promote` go up, the next `keep` stay and the
// rest go down. Rules(2, 5, ...) thus promotes places 0 and 1, keeps 2 to 6 and demotes from 7 on.
Msg::TournamentCalculatorProto Rules(std::int32_t promote, std::int32_t keep, bool dropBelowZero) {
    Msg::TournamentCalculatorProto rules;
    rules.set_first_to_up(promote);
    rules.set_next_to_stay(keep);
    rules.set_drop_below_zero(dropBelowZero);
    return rules;
}

// Appends a grade with one coin reward at a zero-based place. Callers add grades in rising order
// of place, and places between two grades get amounts in between.
void AddGrade(Msg::TournamentCalculatorProto& rules, std::int32_t toPosition, std::int32_t coins) {
    auto* grade = rules.add_reward();
    grade->set_to_position(toPosition);
    auto* item = grade->add_item();
    item->set_type_id(kCoins);
    item->set_num(coins);
}

TEST(TournamentCalculatorTest, LeagueStatusOfEveryPlace) {
    TournamentCalculator calculator;
    calculator.Update(Rules(2, 5, true));
    struct Case {
        std::int32_t place;
        std::int64_t score;
        LeagueStatus status;
    };
    // The last three rows cover the drop rule: at a score of 0 or below, a place that would stay
    // is demoted, while a promotion place such as 1 is still promoted.
    for (const Case& c : std::vector<Case>{{0, 10, LeagueStatus::Promotion},
                                           {1, 10, LeagueStatus::Promotion},
                                           {2, 10, LeagueStatus::Neutral},
                                           {6, 10, LeagueStatus::Neutral},
                                           {7, 10, LeagueStatus::Demotion},
                                           {30, 10, LeagueStatus::Demotion},
                                           {1, 0, LeagueStatus::Promotion},
                                           {2, 0, LeagueStatus::Demotion},
                                           {4, -3, LeagueStatus::Demotion}}) {
        EXPECT_EQ(calculator.LeagueStatusByRank(c.place, c.score), c.status) << c.place << " " << c.score;
    }
    calculator.Update(Rules(2, 5, false));
    EXPECT_EQ(calculator.LeagueStatusByRank(2, 0), LeagueStatus::Neutral) << "without dropping below zero";
}

// Substring search over a recorder, for the plain TEST cases that have no fixture to offer Logged.
bool Has(const LogRecorder& log, const std::string& part) {
    for (const auto& entry : log.entries) {
        if (entry.message.find(part) != std::string::npos) return true;
    }
    return false;
}

TEST(TournamentCalculatorTest, RewardsInterpolateBetweenGradesAndAreCachedUntilNewRules) {
    // The calculator is not handed this recorder, so it has to exist before the first call whose
    // message is checked.
    LogRecorder log;
    TournamentCalculator calculator;
    EXPECT_TRUE(calculator.GetReward(3).empty());
    EXPECT_TRUE(Has(log, "[TournamentCalculator] [GetReward] Empty grades list"));

    auto rules = Rules(2, 5, true);
    AddGrade(rules, 0, 100);
    AddGrade(rules, 10, 20);
    calculator.Update(rules);
    ASSERT_EQ(calculator.GetReward(5).size(), 1U);
    // Place 5 lies halfway between the grades at 0 and 10: 100 + (20 - 100) * 5 / 10 = 60 coins.
    // Place 9 gives 100 - 72 = 28 in the same way.
    EXPECT_EQ(calculator.GetReward(5)[0].ItemCount(), 60'000) << "60 in nominal units";
    EXPECT_EQ(calculator.GetReward(9)[0].ItemCount(), 28'000);
    EXPECT_EQ(calculator.GetReward(0)[0].ItemCount(), 100'000);
    EXPECT_EQ(calculator.GetReward(40)[0].ItemCount(), 20'000) << "after the last grade: its amounts";
    // Four different places were asked for: 5, 9, 0 and 40. Place 5 was asked for twice and takes
    // a single entry.
    EXPECT_EQ(calculator.RewardCache.size(), 4U);

    auto later = Rules(2, 5, true);
    // The only grade sits at place 2, so place 1 has no grade at or before it to start from. It
    // gets an empty reward and a log line, whereas a place after the last grade takes that grade's
    // amounts.
    AddGrade(later, 2, 50);
    calculator.Update(later);
    // New rules must empty the cache, or places already asked for would keep the amounts of the
    // old grades.
    EXPECT_TRUE(calculator.RewardCache.empty());
    EXPECT_TRUE(calculator.GetReward(1).empty());
    EXPECT_TRUE(Has(log, "[TournamentCalculator] [GetRewardInt] Failed to find index of grade for 1 position"));
}

// Joins a real controller and user manager to the scripted link, with helpers for the three inputs
// that the tests combine: the tournament item, the neighbours and the status.
class TournamentModelTest : public ChallengeItemsTest {
protected:
    // The own id is set before any message arrives, so a neighbour row with id 7 is the player's
    // own.
    TournamentModelTest() { users.SetMyId(kMe); }

    // Declares the tournament, cup and top types, and marks the tournament type as active. Without
    // an argument no items are delivered.
    void StartWith(const std::function<void(ItemList&)>& initial = {}) {
        Start({TypeDescriptor(ItemType::tournamentController, ItemClass::tournamentController).Flag("active", true),
               TypeDescriptor(ItemType::tournamentCup, ItemClass::tournamentCup),
               TypeDescriptor(ItemType::tournamentTop, ItemClass::tournamentTop)},
              initial);
    }

    /// The tournament item with a score, a rank and the previous ones.
    static void Tournament(ItemList& list, std::int32_t score, std::int32_t rank, std::int32_t prevScore, std::int32_t prevRank) {
        // The id is fixed at 5, so a later call updates the same tournament and does not add a
        // second one.
        auto& record = Record(list, 5, ItemType::tournamentController);
        record.set_num1(score);
        record.set_num2(rank);
        NamedInt(record, "prevScore", prevScore);
        NamedInt(record, "prevRank", prevRank);
    }

    // A row's index in the argument becomes its zero-based position. A later message replaces the
    // rows of the earlier one: five rows followed by two leave two.
    void Neighbours(const std::vector<std::pair<std::int64_t, std::int32_t>>& rows) {
        auto message = std::make_shared<Msg::TournamentNeighbors>();
        std::int32_t place = 0;
        for (const auto& [id, score] : rows) {
            auto* entry = message->add_neighbor();
            entry->set_user_id(id);
            entry->set_score(score);
            entry->set_zero_based_position(place++);
        }
        Push(message);
    }

    // Carries the calculator's rules, the start and end times for the two timers, and a best
    // reward of 500 coins for league 3 alone, which also makes 3 the highest known league.
    void Status(const Msg::TournamentCalculatorProto& rules) {
        auto status = std::make_shared<Msg::TournamentClientStatus>();
        *status->mutable_calculator() = rules;
        status->set_start_time(1'699'000'000'000);
        status->set_end_time(1'700'100'000'000);
        auto* best = status->add_max_rewards();
        best->set_league(3);
        auto* reward = best->add_rewards();
        reward->set_type_id(kCoins);
        reward->set_num(500);
        Push(status);
    }

    // Declared before the controller, which takes it in its constructor; members are destroyed in
    // reverse order, so it also outlives the controller.
    Varko::Framework::Users::UserInfoManager users{client};
    TournamentController tournament{client, &factory, queue, timers, users};
};

TEST_F(TournamentModelTest, DefaultsWithoutItemsAndTheStatusMessage) {
    StartWith();
    EXPECT_TRUE(tournament.Locked());
    // The type is flagged active, but no tournament item has arrived, so the tournament does not
    // count as active.
    EXPECT_FALSE(tournament.Active());
    EXPECT_EQ(tournament.League(), 1);
    EXPECT_EQ(tournament.CurrentRank(), -1);
    // The cup's place is its zero-based rank plus one, so with no cup it reads 1.
    EXPECT_EQ(tournament.CupPlace(), 1);
    EXPECT_FALSE(tournament.Rewards().has_value());
    EXPECT_TRUE(tournament.FindMaxRewardsForLeague(1).empty());
    EXPECT_TRUE(Logged("[TournamentAspect] [FindMaxRewardsForLeague] Max rewards not found for league $1"));
    const auto empty = tournament.GetInfo();
    EXPECT_TRUE(empty.neighbors.empty());
    EXPECT_EQ(empty.myRank, -1);

    int updates = 0;
    // Subscribed after the start, so the count covers just the status and the neighbours sent
    // below.
    tournament.EvUpdated.Subscribe([&] { ++updates; });
    Status(Rules(2, 5, true));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(tournament.MaxLeagueIndex(), 3);
    EXPECT_EQ(tournament.FindMaxRewardsForLeague(3)[0].ItemCount(), 500'000);
    EXPECT_TRUE(timers.Contains("TournamentStart"));
    EXPECT_TRUE(timers.Contains("TournamentEnd"));
    EXPECT_TRUE(Logged("[TournamentCalculator] [Update] promote: $2, keep: $5, dropBelowZero $True"));
    Neighbours({{1, 50}});
    EXPECT_EQ(updates, 1) << "the neighbours raise nothing";
}

TEST_F(TournamentModelTest, StandingsShowThePlayerOnceAtItsRank) {
    StartWith([](ItemList& list) { Tournament(list, 30, 2, 20, 4); });
    EXPECT_TRUE(Logged("[TournamentAspect] [OnCreate] Tournament registered"));
    // The player's own record is among the neighbours; the one below with a higher score shows the
    // player's score, the one above with a lower score too.
    Neighbours({{1, 90}, {2, 10}, {kMe, 30}, {4, 45}, {5, 5}});
    const auto info = tournament.GetInfo();
    ASSERT_EQ(info.neighbors.size(), 5U);
    // Rank 2 fits within the five rows and is kept as sent.
    EXPECT_EQ(info.myRank, 2);
    EXPECT_EQ(info.myPrevRank, 4);
    std::vector<std::int64_t> ids;
    std::vector<std::int32_t> scores;
    for (const auto& row : info.neighbors) {
        ids.push_back(row.userId);
        scores.push_back(row.score);
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, kMe, 4, 5}));
    // Scores must not rise down the list around the player's 30: the 10 above is lifted to 30 and
    // the 45 below is cut to 30, while 90 and 5 already fit.
    EXPECT_EQ(scores, (std::vector<std::int32_t>{90, 30, 30, 30, 5}));
    // The deltas compare with the item's previous values: rank 4 - 2 = 2 places up and score 30 -
    // 20 = 10 gained.
    EXPECT_EQ(info.neighbors[2].deltaRank, 2);
    EXPECT_EQ(info.neighbors[2].deltaScore, 10);

    // A rank beyond the list is its last row; the own record listed before it is skipped, so the
    // player is appended; a negative previous rank counts as the last row.
    Send([](ItemList& list) { Tournament(list, 30, 9, 20, -1); });
    Neighbours({{kMe, 30}, {1, 90}});
    // Rank 9 is cut to 1, the last index of the two rows now held.
    EXPECT_EQ(tournament.CurrentRank(), 1);
    const auto appended = tournament.GetInfo();
    ASSERT_EQ(appended.neighbors.size(), 2U);
    EXPECT_EQ(appended.myRank, 1);
    EXPECT_EQ(appended.neighbors.back().userId, kMe);
    EXPECT_EQ(appended.myPrevRank, 1);
}

TEST(TournamentScreenTest, VisibleIdsAroundThePlayerWidenedToThePreviousRankAndReversedAfterARise) {
    Varko::Features::TournamentInfo info;
    // Ids equal row indexes, so the ids returned below can be read as places.
    for (std::int64_t id = 0; id < 40; ++id) info.neighbors.push_back({id, 0, 0, 0});
    info.myRank = 15;
    info.myPrevRank = 27;  // rose 12 places
    const auto ids = Varko::Tournament::TournamentScreen::GetVisibleUserIds(info);
    // Ten rows on either side of place 15 give 5 to 25. The previous place 27 stretches that to 5
    // to 27, which is 23 rows, and after a rise the old place comes first.
    ASSERT_EQ(ids.size(), 23U);
    EXPECT_EQ(ids.front(), 27);
    EXPECT_EQ(ids.back(), 5);

    info.myRank = 3;
    info.myPrevRank = 1;
    const auto fell = Varko::Tournament::TournamentScreen::GetVisibleUserIds(info);
    // Ten rows above place 3 would start at -7, so the range begins at 0 and ends at 13. The
    // player fell from 1 to 3, and the order is not reversed.
    EXPECT_EQ(fell.front(), 0);
    EXPECT_EQ(fell.back(), 13);
}

TEST_F(TournamentModelTest, NotificationAndBadgeRules) {
    StartWith([](ItemList& list) { Tournament(list, 0, 8, 0, 8); });
    Status(Rules(2, 5, true));
    // Ten rows make ranks 0 to 9 valid; with fewer, the larger ranks in the cases would be cut to
    // the last row.
    Neighbours({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}});
    struct Case {
        std::int32_t score, rank, prevScore, prevRank;
        bool notification, badge;
        const char* why;
    };
    // The last notification was at rank 8 with score 0 (the item's values at creation).
    for (const Case& c : std::vector<Case>{
             {0, 1, 0, 8, false, true, "no notice while the score is 0; the badge sees the league change"},
             {5, 3, 5, 3, true, false, "rose by five since the last notice"},
             {5, 6, 5, 6, true, false, "league status changed since the last notice (score 0 was a demotion)"},
             {5, 0, 5, -1, true, true, "reached the first place; no previous rank counts for the badge"},
         }) {
        // NotificationShown is not called inside the loop, so all four cases are measured against
        // the same last notice at rank 8. The badge instead compares the rank and score with the
        // previous ones in the item just sent.
        Send([&](ItemList& list) { Tournament(list, c.score, c.rank, c.prevScore, c.prevRank); });
        EXPECT_EQ(tournament.CanShowNotification(), c.notification) << c.why;
        EXPECT_EQ(tournament.HasSignificantChange(), c.badge) << c.why;
    }
    Send([](ItemList& list) { Tournament(list, 5, 3, 5, 0); });
    // Moves the baseline for notices to rank 3 with score 5. Ranks 3 and 5 both lie in the places
    // that stay, 2 to 6, so the fall that follows gives no reason for a notice.
    tournament.NotificationShown();
    Send([](ItemList& list) { Tournament(list, 5, 5, 5, 3); });
    EXPECT_FALSE(tournament.CanShowNotification()) << "a fall that keeps the league status, away from the top";
    EXPECT_FALSE(tournament.HasSignificantChange());
    Send([](ItemList& list) { Tournament(list, 5, 4, 5, 0); });
    // Rank 4 is one place below the last notice and has the same league status, so no notice is
    // due even though the item says the player came from first place.
    EXPECT_FALSE(tournament.CanShowNotification());
    EXPECT_TRUE(tournament.HasSignificantChange()) << "the badge: left the first place";

    // Ranks anywhere in 32 bits: 268435456 × 9 would wrap negative in 32 bits.
    Send([](ItemList& list) { Tournament(list, 5, 9, 5, 268435456); });
    // Both places lie beyond 6, so the league status is a demotion before and after, and neither
    // is the first place.
    EXPECT_FALSE(tournament.HasSignificantChange());
}

TEST_F(TournamentModelTest, QueuedNoticeIsTestedAgainWhenItRuns) {
    StartWith([](ItemList& list) { Tournament(list, 1, 9, 1, 9); });
    Status(Rules(2, 5, true));
    Neighbours({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}});
    queue.Clear();  // the first update found no neighbours yet (rank -1)
    // A jump from rank 9 to first place queues one notice.
    Send([](ItemList& list) { Tournament(list, 40, 0, 1, 9); });
    EXPECT_EQ(queue.Count(), 1U);
    Bump();
    // An action whose conditions are not met stays in the queue and is tried again on the next
    // Bump.
    EXPECT_EQ(queue.Count(), 1U) << "waits for the player's level 2";
    counters.SetValue(Varko::Core::CounterID::PlayerLevel, 2);
    // The notice's window records the standing as shown when it opens: a later action sees it.
    tournament.NotificationShown();
    Bump();
    // The action leaves the queue without opening a window, because rank 0 has just been recorded
    // as shown and there is nothing new to tell.
    EXPECT_EQ(queue.Count(), 0U);
    EXPECT_FALSE(Logged("[PopUpFactory] [ShowTournamentNotification]"));
    // Place 7 is a demotion place while the last notice was at 0, so the league status has
    // changed. Level 2 is already reached, so one Bump opens the notice.
    Send([](ItemList& list) { Tournament(list, 40, 7, 1, 9); });
    Bump();
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowTournamentNotification]"));
}

TEST_F(TournamentModelTest, CupRewardsClaimAndRemoval) {
    // The cup carries its league in num2, a zero-based rank, a change of league and numbered
    // reward pairs starting at 0. The tournament item comes along so that its removal can be
    // checked at the end.
    StartWith([](ItemList& list) {
        auto& cup = Record(list, 6, ItemType::tournamentCup);
        cup.set_num2(2);
        NamedInt(cup, "rank", 4);
        NamedInt(cup, "changed", 1);
        NamedInt(cup, "rewardType0", kCoins);
        NamedInt(cup, "rewardNum0", 7);
        Tournament(list, 3, 0, 0, -1);
    });
    EXPECT_TRUE(tournament.HasRewards());
    // Rank 4 is shown as place 5.
    EXPECT_EQ(tournament.CupPlace(), 5);
    EXPECT_EQ(tournament.CupLeaguePromoted(), 1);
    ASSERT_TRUE(tournament.Rewards().has_value());
    EXPECT_EQ(tournament.Rewards()->at(0).ItemCount(), 7'000);
    EXPECT_TRUE(Logged("Tournament Cup. Index: 0. League: 2. Place: 5. LeaguePromoted: $1"));
    tournament.ClaimRewards();
    // The claim names the cup's item 6, not the tournament's item 5.
    EXPECT_EQ(SentActions().back(), (SentAction{6, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Collect), 0}));
    RemoveItem(6);
    EXPECT_FALSE(tournament.HasRewards());

    // Gives the model a row to hold, so that the empty list after the removal shows that it was
    // cleared.
    Neighbours({{1, 3}});
    RemoveItem(5);
    EXPECT_TRUE(Logged("[TournamentAspect] [OnRemove] Tournament removed!"));
    EXPECT_TRUE(tournament.Neighbors()->empty());
    EXPECT_FALSE(timers.Contains("TournamentEnd"));
}

}  // namespace
}  // namespace VarkoTest
