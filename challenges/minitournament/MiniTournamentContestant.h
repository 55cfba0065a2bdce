#pragma once
// One contestant of a mini-tournament's table.

#include <cstdint>

namespace Varko::MiniTournament {

struct MiniTournamentContestant {
    std::int64_t UserId = 0;
    std::int32_t Score = 0;
    /// This row is the player.
    bool Me = false;
    void UpdateScore(std::int32_t newScore) { Score = newScore; }
};

/// The live list's order: higher score first, then the player's own row, then the higher id.
[[nodiscard]] inline bool ContestantsOrder(const MiniTournamentContestant& l, const MiniTournamentContestant& r) {
    if (l.Score != r.Score) return l.Score > r.Score;
    if (l.Me != r.Me) return l.Me;
    return l.UserId > r.UserId;
}

}  // namespace Varko::MiniTournament
