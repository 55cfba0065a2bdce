/*
 * Converts leaderboard replies into rows tagged with the board's type. Both readers follow the
 * same path: check the result code, unpack the board id, then copy the scores, giving nullopt if
 * either of the first two steps fails.
 */
#include "server/protocol/LeaderboardReaders.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/leaderboards_shared.pb.h"

namespace BrisenKovald::Protocol {

namespace Lb = com::brisenkovald::game::protocol::MsgLeaderboardsShared;
namespace Codes = com::brisenkovald::core::protocol::MsgCommon;

// Shifts as unsigned so that large type values cannot overflow a signed int. The mask keeps a
// sub-index from spilling into the type bits: -1 is stored as 0xFFFFFF.
int32_t LeaderboardId::Pack() const {
    const auto high = static_cast<uint32_t>(static_cast<int32_t>(type)) << 24;
    return static_cast<int32_t>(high | (static_cast<uint32_t>(subIndex) & 0xFFFFFFu));
}

bool LeaderboardId::TryUnpack(int32_t board, LeaderboardId& id) {
    // Unsigned bits make the shift below fill with zeros; a negative board would otherwise give a
    // negative type.
    const auto bits = static_cast<uint32_t>(board);
    const auto type = static_cast<Enums::LeaderboardType>(static_cast<int32_t>(bits >> 24));
    if (!Enums::IsDefined(type)) {
        Engine::Log::WarningF("[LeaderboardId][Unpack] Unknown type: {0}", bits >> 24);
        return false;
    }
    // Written only on success, so a failed call leaves the caller's id as it was.
    id = {type, static_cast<int32_t>(bits & 0xFFFFFFu)};
    return true;
}

std::optional<LeaderboardTop> LeaderboardReaders::ReadTop(const Lb::TopReply& reply, int64_t ownUserId) {
    if (reply.result() != Codes::E_OK) {
        return std::nullopt;
    }
    LeaderboardTop top;
    if (!LeaderboardId::TryUnpack(reply.board(), top.board)) {
        return std::nullopt;
    }
    for (const auto& score : reply.top().score()) {
        top.rows.push_back({score.user_id(), score.score(), score.rank(), top.board.type});
    }
    // Must run before the self rank is used as an index below.
    std::stable_sort(top.rows.begin(), top.rows.end(),
                     [](const LeaderboardRow& a, const LeaderboardRow& b) { return a.rank < b.rank; });
    const int32_t selfRank = reply.has_self_score() ? reply.self_score().rank() : -1;
    // With 3 rows, self rank 2 marks the last row, while 3 falls through and appends a fourth row
    // at index 3.
    if (selfRank >= 0 && selfRank < static_cast<int32_t>(top.rows.size())) {
        top.selfIndex = selfRank;
    } else {
        if (!reply.has_self_score()) {
            Engine::Log::Warning("[LeaderboardReaders] [ReadTop] Reply without self score, own row appended");
        }
        // An absent self_score reads as the default message, so the row gets score 0 and rank -1.
        top.rows.push_back({ownUserId, reply.self_score().score(), selfRank, top.board.type});
        top.selfIndex = static_cast<int>(top.rows.size()) - 1;
    }
    return top;
}

std::optional<std::pair<LeaderboardId, std::vector<LeaderboardRow>>> LeaderboardReaders::ReadUserScores(
    const Lb::UserScoresReply& reply) {
    if (reply.result() != Codes::E_OK) {
        return std::nullopt;
    }
    LeaderboardId board;
    if (!LeaderboardId::TryUnpack(reply.board(), board)) {
        return std::nullopt;
    }
    std::vector<LeaderboardRow> rows;
    for (const auto& score : reply.scores()) {
        rows.push_back({score.user_id(), score.score(), -1, board.type});
    }
    return std::make_pair(board, std::move(rows));
}

} // namespace BrisenKovald::Protocol
