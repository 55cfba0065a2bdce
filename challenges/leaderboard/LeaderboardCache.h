#pragma once
// What the client holds of one board: its global top, its friends' list and what is still to ask.

#include <cstdint>
#include <optional>
#include <vector>

#include "server/protocol/LeaderboardReaders.h"

namespace Varko::Leaderboard {

using Top = BrisenKovald::Protocol::LeaderboardTop;
using Score = BrisenKovald::Protocol::LeaderboardRow;

/// One board's cache. A server notice marks both lists stale; they stay until replaced.
class LeaderboardCache final {
public:
    explicit LeaderboardCache(BrisenKovald::Enums::LeaderboardType type) : type(type) {}

    [[nodiscard]] BrisenKovald::Enums::LeaderboardType Type() const { return type; }
    [[nodiscard]] bool NeedUpdate() const { return needUpdate || !top; }
    [[nodiscard]] bool NeedUpdateFriends() const { return needUpdateFriends || !friendsTop; }
    [[nodiscard]] bool FriendsRequested() const { return friendsRequested; }
    [[nodiscard]] const std::optional<Top>& GlobalTop() const { return top; }
    [[nodiscard]] const std::optional<Top>& FriendsTop() const { return friendsTop; }

    /// The ids to ask for; drops the friends' list.
    void SetFriendsToRequest(std::vector<std::int64_t> ids);
    /// The next batch, cut from the end of the list (the whole rest when `maxCount` is below 1 or
    /// not below what is left); none when nothing is left. A batch is never empty.
    [[nodiscard]] std::optional<std::vector<std::int64_t>> NextFriendsBatch(std::int32_t maxCount);
    /// A friends' request ended without rows (a refused reply): the next request may go out.
    void FriendsRequestEnded() { friendsRequested = false; friendsToRequest.reset(); }
    void Invalidate() { needUpdate = needUpdateFriends = true; }
    void UpdateTop(Top value);
    /// Adds the friends' rows: sorted by score, highest first, each rank its index, the player's
    /// row marked; the request ends when no ids are left.
    void AddFriendScores(std::int64_t myUserId, const std::vector<Score>& scores);

private:
    BrisenKovald::Enums::LeaderboardType type;
    std::optional<std::vector<std::int64_t>> friendsToRequest;
    bool needUpdate = false;
    bool needUpdateFriends = false;
    std::optional<Top> top;
    std::optional<Top> friendsTop;
    bool friendsRequested = false;
};

}  // namespace Varko::Leaderboard
