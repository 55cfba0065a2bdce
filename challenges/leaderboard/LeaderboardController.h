#pragma once
// The leaderboards: per-board caches of the global top and the friends' scores, asked of the
// server on demand and invalidated by its notices.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "challenges/leaderboard/LeaderboardCache.h"
#include "challenges/leaderboard/LeaderboardClientConfig.h"
#include "core/features/ILeaderboards.h"
#include "core/features/LeaderboardId.h"
#include "engine/Event.h"

namespace google::protobuf {
class Message;
}
namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}
namespace Varko::Features {
class IPyramidFriends;
}
namespace Varko::Services {
class FacebookFriends;
}

namespace Varko::Leaderboard {

/// The context's `Leaderboard` (row 61). Replies are matched to boards by their `board` field
/// only. `Reset` on restart forgets every board. Main thread only.
class LeaderboardController final : public Features::ILeaderboards {
public:
    using BoardId = Features::LeaderboardId;
    using MyId = std::function<std::int64_t()>;

    /// Registers, in order: the notification, client-configuration and message handlers. `myId`
    /// gives the player's own user id; every argument outlives the controller.
    LeaderboardController(Client::ServerClient& client, MyId myId, const Services::FacebookFriends& facebookFriends,
                          const Features::IPyramidFriends& pyramid);
    LeaderboardController(const LeaderboardController&) = delete;
    LeaderboardController& operator=(const LeaderboardController&) = delete;

    [[nodiscard]] bool IsAvailable() const override { return config.has_value() && config->enabled; }
    [[nodiscard]] const std::vector<BoardId>& RegularLeaderboards() const override { return regular; }
    /// The board of a challenge (type Challenge, the challenge number as sub-index).
    [[nodiscard]] static BoardId ChallengeBoard(std::int32_t challengeNumber);
    void Reset() { leaderboards.clear(); }

    /// Answers from the cache at once, or asks the server; the answer comes as
    /// `EvLeaderboardUpdated`. The friends' list is asked in batches and announced once complete.
    void RequestLeaderboard(BoardId board, bool topFriends);
    /// The board's cache, made on first use.
    [[nodiscard]] LeaderboardCache& GetLeaderboard(BoardId board);
    /// The own id, the Facebook friends' ids and the pyramid's first tier, without repeats.
    [[nodiscard]] std::vector<std::int64_t> GetFriendsIds() const;
    void RequestTop(BoardId board);
    void RequestUserScores(BoardId board, const std::vector<std::int64_t>& users);

    void HandleClientConfig(const Client::ClientConfig& clientConfig);
    void HandleNotification(std::int32_t type, const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify);
    void OnServerMessage(const google::protobuf::Message& message);

    /// (board, friends' list, the list).
    Engine::Event<BoardId, bool, const Top&> EvLeaderboardUpdated;

private:
    void Send(std::shared_ptr<const google::protobuf::Message> message);
    [[nodiscard]] std::int32_t BatchSize() const { return config ? config->maxUsersCountPerRequest : 0; }

    Client::ServerClient& client;
    MyId myId;
    const Services::FacebookFriends& facebookFriends;
    const Features::IPyramidFriends& pyramid;
    std::optional<LeaderboardClientConfig> config;
    std::map<std::int32_t, LeaderboardCache> leaderboards;
    std::vector<BoardId> regular;
};

}  // namespace Varko::Leaderboard
