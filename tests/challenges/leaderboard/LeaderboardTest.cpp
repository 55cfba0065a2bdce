// The leaderboards over the scripted link: board ids, cached lists, the friends' list asked in
// batches, the player's own row, stale boards and refused replies.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "challenges/leaderboard/LeaderboardController.h"
#include "core/config/ClientConfig.h"
#include "core/features/IPyramidFriends.h"
#include "game/leaderboards_shared.pb.h"
#include "services/friends/FacebookFriends.h"
#include "services/friends/IFacebookGraph.h"
#include "services/friends/IUserInfoDirectory.h"
#include "tests/support/client/ServerClientFixture.h"

namespace VarkoTest {
namespace {

namespace Msg = com::brisenkovald::game::protocol::MsgLeaderboardsShared;
using Varko::Features::LeaderboardId;
using Varko::Leaderboard::LeaderboardController;
using Varko::Leaderboard::Top;

constexpr std::int64_t kMe = 7;
constexpr std::int32_t kOk = 128;

struct Pyramid final : Varko::Features::IPyramidFriends {
    std::vector<std::int64_t> ids;
    [[nodiscard]] std::vector<std::int64_t> FirstTierFriendIds() const override { return ids; }
};

struct NoDirectory final : Varko::Services::IUserInfoDirectory {
    std::shared_ptr<Varko::Services::IUserInfo> GetUserInfo(std::int64_t) override { return nullptr; }
};

struct NoGraph final : Varko::Services::IFacebookGraph {
    [[nodiscard]] bool IsLoggedIn() const override { return false; }
    void Get(const std::string&, const std::map<std::string, std::string>&, Callback) override {}
};

class LeaderboardTest : public ServerClientTest {
protected:
    LeaderboardTest() : facebook(client, directory, graph), leaderboards(client, [] { return kMe; }, facebook, pyramid) {
        leaderboards.EvLeaderboardUpdated.Subscribe([this](LeaderboardId board, bool friends, const Top& top) {
            events.push_back({board, friends, top});
        });
        Connect();
        auto initial = std::make_shared<Items::Initial>();
        initial->mutable_items()->set_who(kWho);
        script->Receive(initial, Now());
        Frame();
    }
    /// The server's notice that the board changed.
    void Send31(LeaderboardId board) {
        auto list = std::make_shared<Items::ItemList>();
        list->set_who(kWho);
        AddNotify(*list, static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::LeaderboardUpdated));
        list->mutable_notifies(0)->set_arg1(board.Packed);
        script->Receive(list, Now());
        Frame();
    }
    void Configure(const std::string& json) { leaderboards.HandleClientConfig(Varko::Client::ClientConfig::FromJsonText(json)); }
    /// The requests sent since the last call.
    std::vector<std::string> Requests() {
        // Queued this frame, written to the link at the next one's tick.
        Frame();
        Frame();
        std::vector<std::string> out;
        for (const auto& message : script->sent) {
            if (const auto* top = dynamic_cast<const Msg::TopRequest*>(message.get())) {
                out.push_back("top " + std::to_string(top->board()) + " self " + std::to_string(top->self_user_id()));
            } else if (const auto* users = dynamic_cast<const Msg::UserScoresRequest*>(message.get())) {
                std::string line = "users " + std::to_string(users->board());
                for (const auto id : users->user_id()) line += " " + std::to_string(id);
                out.push_back(line);
            }
        }
        script->sent.clear();
        return out;
    }
    void ReplyUsers(LeaderboardId board, std::vector<std::pair<std::int64_t, std::int64_t>> scores, std::int32_t result = kOk) {
        auto reply = std::make_shared<Msg::UserScoresReply>();
        reply->set_result(static_cast<com::brisenkovald::core::protocol::MsgCommon::ResultCode>(result));
        reply->set_board(board.Packed);
        for (const auto& [user, score] : scores) {
            auto* row = reply->add_scores();
            row->set_user_id(user);
            row->set_score(score);
        }
        script->Receive(reply, Now());
        Frame();
    }
    struct Announced {
        LeaderboardId board;
        bool friends;
        Top top;
    };

    NoDirectory directory;
    NoGraph graph;
    Varko::Services::FacebookFriends facebook;
    Pyramid pyramid;
    LeaderboardController leaderboards;
    std::vector<Announced> events;
};

TEST(LeaderboardIds, BoardsPackTheTypeAboveTheSubIndex) {
    EXPECT_EQ(LeaderboardController::ChallengeBoard(7).Packed, 50331655);
    EXPECT_EQ(LeaderboardController::ChallengeBoard(0x7FFFFFFF).Packed >> 24, 3) << "the sub-index keeps to 24 bits";
}

TEST_F(LeaderboardTest, RegularBoardsAreStarsThenShuffleAndAvailableOnceEnabled) {
    ASSERT_EQ(leaderboards.RegularLeaderboards().size(), 2u);
    EXPECT_EQ(leaderboards.RegularLeaderboards()[0].Packed, 33554432);
    EXPECT_EQ(leaderboards.RegularLeaderboards()[1].Packed, 16777216);
    EXPECT_FALSE(leaderboards.IsAvailable());
    Configure(R"({"leaderboard": {"enabled": true}})");
    EXPECT_TRUE(leaderboards.IsAvailable());
}

TEST_F(LeaderboardTest, FriendsAreAskedInBatchesFromTheEndAndAnnouncedOnceSorted) {
    Configure(R"({"leaderboard": {"enabled": true, "maxUsersCountPerRequest": 2}})");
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
    EXPECT_EQ(Requests(), std::vector<std::string>{"users 16777216 7 11 12"});
    ReplyUsers(shuffle, {}, 1);  // refused
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
    leaderboards.RequestLeaderboard(shuffle, true);
    EXPECT_EQ(Requests(), std::vector<std::string>{"users 16777216 7 11 12"});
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
    EXPECT_EQ(events[0].top.selfIndex, 100);
    EXPECT_EQ(events[0].top.rows[100].rank, 249);
    EXPECT_EQ(events[0].top.rows[100].userId, kMe);

    leaderboards.RequestLeaderboard(stars, false);  // cached
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(Requests().empty());
    Send31(stars);
    EXPECT_TRUE(leaderboards.GetLeaderboard(stars).NeedUpdate());
    EXPECT_TRUE(leaderboards.GetLeaderboard(stars).NeedUpdateFriends());
    leaderboards.RequestLeaderboard(stars, false);
    EXPECT_EQ(Requests(), std::vector<std::string>{"top 33554432 self 7"});
}

}  // namespace
}  // namespace VarkoTest
