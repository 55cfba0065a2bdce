// The leaderboards over the scripted link: board ids, cached lists, the friends' list asked in
// batches, the player's own row, stale boards and refused replies.

#include "tests/challenges/leaderboard/LeaderboardFixture.h"

namespace VarkoTest {
namespace {

TEST(LeaderboardIds, BoardsPackTheTypeAboveTheSubIndex) {
    // Type 3 in the top byte and 7 below it: 3 * 16777216 + 7 = 50331655.
    EXPECT_EQ(LeaderboardController::ChallengeBoard(7).Packed, 50331655);
    // The sub-index is cut to its low 24 bits, here 0xFFFFFF. Without the cut its high bits would
    // spill into the type, and the shift would no longer give 3.
    EXPECT_EQ(LeaderboardController::ChallengeBoard(0x7FFFFFFF).Packed >> 24, 3) << "the sub-index keeps to 24 bits";
}

TEST_F(LeaderboardTest, RegularBoardsAreStarsThenShuffleAndAvailableOnceEnabled) {
    ASSERT_EQ(leaderboards.RegularLeaderboards().size(), 2u);
    // 2 << 24 for Stars and 1 << 24 for Shuffle, so the list is in display order and not in order
    // of type.
    EXPECT_EQ(leaderboards.RegularLeaderboards()[0].Packed, 33554432);
    EXPECT_EQ(leaderboards.RegularLeaderboards()[1].Packed, 16777216);
    // The boards are listed before any config arrives; only their availability waits for it.
    EXPECT_FALSE(leaderboards.IsAvailable());
    Configure(R"({"leaderboard": {"enabled": true}})");
    EXPECT_TRUE(leaderboards.IsAvailable());
}

// Five ids at two per request take three rounds: 13 14, then 11 12, then 7 alone. Each round is
// sent after the reply to the one before, and listeners hear nothing until the last.
TEST_F(LeaderboardTest, FriendsAreAskedInBatchesFromTheEndAndAnnouncedOnceSorted) {
    Configure(R"({"leaderboard": {"enabled": true, "maxUsersCountPerRequest": 2}})");
    // The player is listed among their own friends, yet is asked for once: the last batch is a
    // lone 7.
    pyramid.ids = {kMe, 11, 12, 13, 14};  // the own id first, as it is added first anyway
    const LeaderboardId stars = leaderboards.RegularLeaderboards()[0];
    leaderboards.RequestLeaderboard(stars, true);
    EXPECT_EQ(Requests(), std::vector<std::string>{"users 33554432 13 14"});
    leaderboards.RequestLeaderboard(stars, true);  // under way: nothing more
    EXPECT_TRUE(Requests().empty());
    ReplyUsers(stars, {{13, 5}, {14, 50}});
    EXPECT_EQ(Requests(), std::vector<std::string>{"users 33554432 11 12"});
    ReplyUsers(stars, {{11, 20}, {12, 1}});
    EXPECT_EQ(Requests(), std::vector<std::string>{"users 33554432 7"});
    EXPECT_TRUE(events.empty());
    ReplyUsers(stars, {{kMe, 30}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].friends);
    std::vector<std::int64_t> order;
    for (const auto& row : events[0].top.rows) order.push_back(row.userId);
    // Highest score first: 14 has 50, the player 30, 11 has 20, 13 has 5 and 12 has 1. Ranks
    // follow the positions from 0, so the player is at index 1 and the last row has rank 4.
    EXPECT_EQ(order, (std::vector<std::int64_t>{14, kMe, 11, 13, 12}));
    EXPECT_EQ(events[0].top.selfIndex, 1);
    EXPECT_EQ(events[0].top.rows[4].rank, 4);

    leaderboards.RequestLeaderboard(stars, true);  // cached: at once
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(LeaderboardTest, ABatchSizeBelowOneSendsOneRequestAndARefusalLetsTheNextOneGo) {
    Configure(R"({"leaderboard": {"enabled": true, "maxUsersCountPerRequest": 0}})");
    pyramid.ids = {11, 12};
    const LeaderboardId shuffle = leaderboards.RegularLeaderboards()[1];
    leaderboards.RequestLeaderboard(shuffle, true);
    // A limit of 0 would never get through the list in batches, so it is taken as no limit and all
    // three ids go together.
    EXPECT_EQ(Requests(), std::vector<std::string>{"users 16777216 7 11 12"});
    // A refusal logs one warning, announces nothing and ends the request under way. Were it still
    // counted as under way, the next call would send nothing.
    ReplyUsers(shuffle, {}, 1);  // refused
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    leaderboards.RequestLeaderboard(shuffle, true);
    EXPECT_EQ(Requests(), std::vector<std::string>{"users 16777216 7 11 12"});
    // Users 7 and 12 are missing from this reply; the batch still counts as answered and the list
    // is announced.
    ReplyUsers(shuffle, {{11, 3}});
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(Requests().empty()) << "one request, one event";
}

TEST_F(LeaderboardTest, TheOwnRowIsAppendedBelowTheTopAndANoticeMakesBothListsStale) {
    const LeaderboardId stars = leaderboards.RegularLeaderboards()[0];
    leaderboards.RequestLeaderboard(stars, false);
    EXPECT_EQ(Requests(), std::vector<std::string>{"top 33554432 self 7"});
    auto reply = std::make_shared<Msg::TopReply>();
    reply->set_result(static_cast<com::brisenkovald::core::protocol::MsgCommon::ResultCode>(kOk));
    reply->set_board(stars.Packed);
    // Sent from rank 99 up to 0, so a first row of rank 0 proves that the controller sorts. The
    // ids run from 1000 to 1099, which keeps the player out of the top.
    for (int rank = 99; rank >= 0; --rank) {
        auto* row = reply->mutable_top()->add_score();
        row->set_user_id(1000 + rank);
        row->set_score(10'000 - rank);
        row->set_rank(rank);
    }
    reply->mutable_self_score()->set_rank(249);
    reply->mutable_self_score()->set_score(12);
    script->Receive(reply, Now());
    Frame();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].top.rows.size(), 101u);
    EXPECT_EQ(events[0].top.rows[0].rank, 0);
    // The own row follows the hundred others, at index 100, but keeps its real rank 249. Its user
    // id is filled in by the controller, as the reply's own score has none.
    EXPECT_EQ(events[0].top.selfIndex, 100);
    EXPECT_EQ(events[0].top.rows[100].rank, 249);
    EXPECT_EQ(events[0].top.rows[100].userId, kMe);

    leaderboards.RequestLeaderboard(stars, false);  // cached
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(Requests().empty());
    // A notice names a board and not a mode, so both of its lists become stale. It sends nothing
    // by itself; the next request does.
    Send31(stars);
    EXPECT_TRUE(leaderboards.GetLeaderboard(stars).NeedUpdate());
    EXPECT_TRUE(leaderboards.GetLeaderboard(stars).NeedUpdateFriends());
    leaderboards.RequestLeaderboard(stars, false);
    EXPECT_EQ(Requests(), std::vector<std::string>{"top 33554432 self 7"});
}

}  // namespace
}  // namespace VarkoTest
