#pragma once

// Leaderboard board ids and the readings of the leaderboard replies.
//
// A board id holds a LeaderboardType in bits 24-31 and a sub-index (a challenge number) in bits
// 0-23. Replies are tied to requests by board alone; a reply that is not E_OK, or whose board
// type is not a LeaderboardType, is ignored.

#include <cstdint>
#include <optional>
#include <vector>

#include "server/protocol/Enums.h"

namespace com::brisenkovald::game::protocol::MsgLeaderboardsShared {
class TopReply;
class UserScoresReply;
} // namespace com::brisenkovald::game::protocol::MsgLeaderboardsShared

namespace BrisenKovald::Protocol {

struct LeaderboardId {
    Enums::LeaderboardType type = Enums::LeaderboardType::Stars;
    int32_t subIndex = 0;

    /// type << 24 | (subIndex & 0xFFFFFF): Challenge 7 packs to 50331655.
    [[nodiscard]] int32_t Pack() const;
    /// Splits a board id; a type that LeaderboardType does not name logs
    /// "[LeaderboardId][Unpack] Unknown type: {0}" and gives false.
    [[nodiscard]] static bool TryUnpack(int32_t board, LeaderboardId& id);
    friend bool operator==(const LeaderboardId&, const LeaderboardId&) = default;
};

struct LeaderboardRow {
    int64_t userId = 0;
    int64_t score = 0;
    int32_t rank = -1; // -1: no place (a friend's score)
    Enums::LeaderboardType type = Enums::LeaderboardType::Stars;
    friend bool operator==(const LeaderboardRow&, const LeaderboardRow&) = default;
};

struct LeaderboardTop {
    LeaderboardId board;
    std::vector<LeaderboardRow> rows; // ordered by rank, equal ranks in message order
    int selfIndex = -1;               // index of the player's own row
};

class LeaderboardReaders final {
public:
    LeaderboardReaders() = delete;

    /// A successful TopReply as rows with the player's own row marked. The self rank indexes the
    /// ordered rows; a rank not below the row count, a negative rank or an absent self_score
    /// appends the player's own row (ownUserId, self score and rank) and points at it.
    [[nodiscard]] static std::optional<LeaderboardTop> ReadTop(
        const com::brisenkovald::game::protocol::MsgLeaderboardsShared::TopReply& reply, int64_t ownUserId);

    /// A successful UserScoresReply as rows without place.
    [[nodiscard]] static std::optional<std::pair<LeaderboardId, std::vector<LeaderboardRow>>> ReadUserScores(
        const com::brisenkovald::game::protocol::MsgLeaderboardsShared::UserScoresReply& reply);
};

} // namespace BrisenKovald::Protocol
