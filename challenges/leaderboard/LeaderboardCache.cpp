/*
 * Keeps a board's two lists and hands out the friends' ids in batches. A friends' round starts
 * with `SetFriendsToRequest`, then alternates `NextFriendsBatch` and `AddFriendScores` until no
 * ids are left.
 */
#include "challenges/leaderboard/LeaderboardCache.h"

#include <algorithm>

namespace Varko::Leaderboard {

void LeaderboardCache::SetFriendsToRequest(std::vector<std::int64_t> ids) {
    friendsToRequest = std::move(ids);
    friendsTop.reset();
}

std::optional<std::vector<std::int64_t>> LeaderboardCache::NextFriendsBatch(std::int32_t maxCount) {
    if (!friendsToRequest || friendsToRequest->empty()) {
        friendsToRequest.reset();
        return std::nullopt;
    }
    friendsRequested = true;
    needUpdateFriends = false;
    std::vector<std::int64_t>& left = *friendsToRequest;
    if (maxCount < 1 || left.size() <= static_cast<std::size_t>(maxCount)) {
        std::vector<std::int64_t> all = std::move(left);
        friendsToRequest.reset();
        return all;
    }
    // With `maxCount` 2, ids 1 to 5 go out as {4, 5}, {2, 3} and, through the branch above, {1}.
    const auto cut = left.end() - maxCount;
    std::vector<std::int64_t> batch(cut, left.end());
    left.erase(cut, left.end());
    return batch;
}

void LeaderboardCache::UpdateTop(Top value) {
    top = std::move(value);
    needUpdate = false;
}

void LeaderboardCache::AddFriendScores(std::int64_t myUserId, const std::vector<Score>& scores) {
    if (!friendsTop) friendsTop = Top{};
    std::vector<Score>& rows = friendsTop->rows;
    rows.insert(rows.end(), scores.begin(), scores.end());
    std::stable_sort(rows.begin(), rows.end(), [](const Score& a, const Score& b) { return a.score > b.score; });
    // Rows already held may move when a batch comes in, so the index and ranks are worked out
    // anew. Equal scores keep their order but not a shared rank: 50, 80, 80 get ranks 2, 0, 1.
    friendsTop->selfIndex = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].rank = static_cast<std::int32_t>(i);
        if (rows[i].userId == myUserId) friendsTop->selfIndex = static_cast<int>(i);
    }
    friendsRequested = friendsToRequest.has_value();
}

}  // namespace Varko::Leaderboard
