/*
 * Puts a LeaderboardController on a scripted link, so that a test can ask for a board, read what
 * was sent, answer it and check what was announced. Outgoing messages pile up in script->sent and
 * Requests() turns them into short strings; answers go in through script->Receive, followed by a
 * Frame() for the client to handle them. The controller's announcements are collected in events.
 * By the time a test body runs, the constructor has connected and delivered the initial items.
 */
#pragma once
// The leaderboards over the scripted link: the player 7, a pyramid of first-tier friends, no
// Facebook friends; helpers to read the requests and to answer them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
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

namespace Msg = com::brisenkovald::game::protocol::MsgLeaderboardsShared;
using Varko::Features::LeaderboardId;
using Varko::Leaderboard::LeaderboardController;
using Varko::Leaderboard::Top;

constexpr std::int64_t kMe = 7;
// The result code the controller takes as success; the tests send 1 for a refusal.
constexpr std::int32_t kOk = 128;

struct Pyramid final : Varko::Features::IPyramidFriends {
    // Tests fill this after the controller is built, so it has to be set before the friends' list
    // is asked for.
    std::vector<std::int64_t> ids;
    [[nodiscard]] std::vector<std::int64_t> FirstTierFriendIds() const override { return ids; }
};

struct NoDirectory final : Varko::Services::IUserInfoDirectory {
    std::shared_ptr<Varko::Services::IUserInfo> GetUserInfo(std::int64_t) override { return nullptr; }
};

// Never logged in, and Get drops its callback uncalled, so the ids in a friends' request come from
// the pyramid and the player alone.
struct NoGraph final : Varko::Services::IFacebookGraph {
    [[nodiscard]] bool IsLoggedIn() const override { return false; }
    void Get(const std::string&, const std::map<std::string, std::string>&, Callback) override {}
};

class LeaderboardTest : public ServerClientTest {
protected:
    // Construction follows the order the members are declared in: the directory and graph before
    // facebook, then facebook and pyramid before leaderboards, which is given both. The
    // subscription waits for the body, when events exists too.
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
        // The list is new, so the notice just added is at index 0; its first argument tells the
        // controller which board went stale.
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
        // A top request reads "top 33554432 self 7" and a users request "users 33554432 13 14",
        // ids in the order sent. Messages of other types are skipped.
        for (const auto& message : script->sent) {
            if (const auto* top = dynamic_cast<const Msg::TopRequest*>(message.get())) {
                out.push_back("top " + std::to_string(top->board()) + " self " + std::to_string(top->self_user_id()));
            } else if (const auto* users = dynamic_cast<const Msg::UserScoresRequest*>(message.get())) {
                std::string line = "users " + std::to_string(users->board());
                for (const auto id : users->user_id()) line += " " + std::to_string(id);
                out.push_back(line);
            }
        }
        // Clearing makes the next call report new requests only, which is how a test proves that
        // nothing more was sent. The skipped messages go as well.
        script->sent.clear();
        return out;
    }
    // Rows carry no rank here: a friends' list is ranked by the client from the scores. A result
    // other than kOk plays the refusal, usually with no scores.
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
    // One line of a global top; rank counts from 0, as the server sends it.
    struct Row {
        std::int64_t user;
        std::int64_t score;
        std::int32_t rank;
    };
    /// A successful top of `rows`, the player's own row at `selfRank`.
    void ReplyTop(LeaderboardId board, const std::vector<Row>& rows, std::int32_t selfRank, std::int64_t selfScore = 0) {
        auto reply = std::make_shared<Msg::TopReply>();
        reply->set_result(static_cast<com::brisenkovald::core::protocol::MsgCommon::ResultCode>(kOk));
        reply->set_board(board.Packed);
        for (const Row& row : rows) {
            auto* score = reply->mutable_top()->add_score();
            score->set_user_id(row.user);
            score->set_score(row.score);
            score->set_rank(row.rank);
        }
        // The own score is set even when the player is already among the rows, and it carries no
        // user id.
        reply->mutable_self_score()->set_rank(selfRank);
        reply->mutable_self_score()->set_score(selfScore);
        script->Receive(reply, Now());
        Frame();
    }
    // One EvLeaderboardUpdated call. The top is copied, so later updates of the board leave
    // earlier entries as they were.
    struct Announced {
        LeaderboardId board;
        bool friends;
        Top top;
    };

    // Keep this order: facebook is built from the two above it, and leaderboards from facebook and
    // pyramid.
    NoDirectory directory;
    NoGraph graph;
    Varko::Services::FacebookFriends facebook;
    Pyramid pyramid;
    LeaderboardController leaderboards;
    std::vector<Announced> events;
};

}  // namespace VarkoTest
