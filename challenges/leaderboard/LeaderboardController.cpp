/*
 * Answers requests for a board from its cache or asks the server, and announces the lists through
 * `EvLeaderboardUpdated`. The global top takes one request and one reply. The friends' list is a
 * loop: `RequestLeaderboard` collects the ids and sends the first batch, then `OnServerMessage`
 * adds each reply's rows and sends the next batch until none is left. A server notice only marks a
 * board's lists stale; nothing is fetched until a list is requested again.
 */
#include "challenges/leaderboard/LeaderboardController.h"

#include <algorithm>
#include <set>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "core/features/IPyramidFriends.h"
#include "core/items.pb.h"
#include "engine/Log.h"
#include "game/leaderboards_shared.pb.h"
#include "services/friends/FacebookFriends.h"
#include "services/friends/IUserInfoDirectory.h"

namespace Varko::Leaderboard {

namespace Enums = BrisenKovald::Enums;
namespace Msg = com::brisenkovald::game::protocol::MsgLeaderboardsShared;
using BrisenKovald::Protocol::LeaderboardId;
using BrisenKovald::Protocol::LeaderboardReaders;

namespace {

Features::LeaderboardId Board(const LeaderboardId& id) { return Features::LeaderboardId{id.Pack()}; }

}  // namespace

LeaderboardController::LeaderboardController(Client::ServerClient& client, MyId myId,
                                             const Services::FacebookFriends& facebookFriends,
                                             const Features::IPyramidFriends& pyramid)
    : client(client), myId(std::move(myId)), facebookFriends(facebookFriends), pyramid(pyramid) {
    regular = {Board({Enums::LeaderboardType::Stars, 0}), Board({Enums::LeaderboardType::Shuffle, 0})};
    client.RegisterNotificationHandler([this](Enums::NotificationType type, const auto& notify) {
        HandleNotification(static_cast<std::int32_t>(type), notify);
    });
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& clientConfig) { HandleClientConfig(*clientConfig); });
    client.RegisterMessageHandler([this](const google::protobuf::Message& message) { OnServerMessage(message); });
}

Features::LeaderboardId LeaderboardController::ChallengeBoard(std::int32_t challengeNumber) {
    return Board({Enums::LeaderboardType::Challenge, challengeNumber});
}

LeaderboardCache& LeaderboardController::GetLeaderboard(BoardId board) {
    const auto found = leaderboards.find(board.Packed);
    if (found != leaderboards.end()) return found->second;
    LeaderboardId id;
    // A packed id that cannot be unpacked still gets an entry under its raw value, typed as Stars.
    // Entries sit in a `std::map`, so a reference returned here stays valid while other boards are
    // added, until `Reset`.
    const auto type = LeaderboardId::TryUnpack(board.Packed, id) ? id.type : Enums::LeaderboardType::Stars;
    return leaderboards.emplace(board.Packed, LeaderboardCache(type)).first->second;
}

void LeaderboardController::RequestLeaderboard(BoardId board, bool topFriends) {
    LeaderboardCache& cache = GetLeaderboard(board);
    if (!topFriends) {
        if (!cache.NeedUpdate()) {
            // A cached list is announced inside this call, so a listener has to subscribe before
            // asking.
            EvLeaderboardUpdated.Invoke(board, false, *cache.GlobalTop());
        } else {
            RequestTop(board);
        }
        return;
    }
    // Starting again while a batch is out would drop the rows gathered so far and refill the ids,
    // so the call is ignored; the running request announces the list when it completes.
    if (cache.FriendsRequested()) return;
    if (!cache.NeedUpdateFriends()) {
        EvLeaderboardUpdated.Invoke(board, true, *cache.FriendsTop());
        return;
    }
    cache.SetFriendsToRequest(GetFriendsIds());
    if (auto batch = cache.NextFriendsBatch(BatchSize())) RequestUserScores(board, *batch);
}

std::vector<std::int64_t> LeaderboardController::GetFriendsIds() const {
    std::vector<std::int64_t> ids;
    std::set<std::int64_t> seen;
    const auto add = [&](std::int64_t id) {
        if (seen.insert(id).second) ids.push_back(id);
    };
    // The own id goes in first and unconditionally, so the list is not empty and there is a first
    // batch to send. As batches are cut from the end, the own id is asked for in the last one: ids
    // {me, a, b} with a batch size of 2 go out as {a, b}, then {me}.
    add(myId ? myId() : 0);
    for (const Services::FacebookFriend& fbFriend : facebookFriends.Friends) {
        if (fbFriend.Info) add(fbFriend.Info->Id());
    }
    for (const std::int64_t id : pyramid.FirstTierFriendIds()) add(id);
    return ids;
}

void LeaderboardController::Send(std::shared_ptr<const google::protobuf::Message> message) {
    client.PushCommand(BrisenKovald::Server::ServerCommand_SendMessage{std::move(message)});
}

void LeaderboardController::RequestTop(BoardId board) {
    Engine::Log::Info("[LeaderboardController] [RequestTop]");
    auto request = std::make_shared<Msg::TopRequest>();
    request->set_board(board.Packed);
    request->set_self_user_id(myId ? myId() : 0);
    Send(std::move(request));
}

void LeaderboardController::RequestUserScores(BoardId board, const std::vector<std::int64_t>& users) {
    Engine::Log::Info("[LeaderboardController] [RequestFriendsTop]");
    auto request = std::make_shared<Msg::UserScoresRequest>();
    request->set_board(board.Packed);
    for (const std::int64_t user : users) request->add_user_id(user);
    Send(std::move(request));
}

void LeaderboardController::HandleClientConfig(const Client::ClientConfig& clientConfig) {
    // The config is replaced before the event, so listeners that call `IsAvailable` see the new
    // state.
    config = Client::Section<LeaderboardClientConfig>(clientConfig, Client::ClientConfig::kLeaderboard);
    EvUpdated.Invoke();
}

void LeaderboardController::HandleNotification(std::int32_t type, const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) {
    if (type != static_cast<std::int32_t>(Enums::NotificationType::LeaderboardUpdated)) return;
    LeaderboardId id;
    // The id is checked first, as `GetLeaderboard` would otherwise make an entry for an unreadable
    // one.
    if (LeaderboardId::TryUnpack(notify.arg1(), id)) GetLeaderboard(Board(id)).Invalidate();
}

void LeaderboardController::OnServerMessage(const google::protobuf::Message& message) {
    const std::int64_t own = myId ? myId() : 0;
    if (const auto* reply = dynamic_cast<const Msg::TopReply*>(&message)) {
        auto top = LeaderboardReaders::ReadTop(*reply, own);
        // A top that cannot be read changes nothing: the cache keeps its state and no event is
        // raised.
        if (!top) return;
        const BoardId board = Board(top->board);
        GetLeaderboard(board).UpdateTop(*top);
        EvLeaderboardUpdated.Invoke(board, false, *GetLeaderboard(board).GlobalTop());
        return;
    }
    const auto* reply = dynamic_cast<const Msg::UserScoresReply*>(&message);
    if (reply == nullptr) return;
    LeaderboardId id;
    if (!LeaderboardId::TryUnpack(reply->board(), id)) return;
    const BoardId board = Board(id);
    LeaderboardCache& cache = GetLeaderboard(board);
    auto scores = LeaderboardReaders::ReadUserScores(*reply);
    if (!scores) {
        // A refusal ends the request too, so the friends' list can be asked for again.
        Engine::Log::WarningF("[LeaderboardController] [UpdateUserScores] board {0} refused ({1})", board.Packed,
                              static_cast<std::int32_t>(reply->result()));
        cache.FriendsRequestEnded();
        return;
    }
    // The rows must be added before the next batch is taken. With the last batch already taken,
    // `AddFriendScores` would find no ids left and mark the request as ended while that batch is
    // still out.
    cache.AddFriendScores(own, scores->second);
    if (auto next = cache.NextFriendsBatch(BatchSize())) {
        RequestUserScores(board, *next);
        return;
    }
    // Reached only when no batch is left, so a list asked for in three batches is announced once,
    // after the third reply.
    EvLeaderboardUpdated.Invoke(board, true, *cache.FriendsTop());
}

}  // namespace Varko::Leaderboard
