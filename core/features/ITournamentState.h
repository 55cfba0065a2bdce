#pragma once
// What the navigation reads of the league tournament before it shows the standings.

#include <cstdint>
#include <vector>

namespace Varko::Features {

/// One row of the standings around the player.
struct TournamentPlayerInfo {
    std::int64_t userId = 0;
    /// Previous rank minus current rank: positive when the player rose.
    std::int32_t deltaRank = 0;
    std::int32_t score = 0;
    std::int32_t deltaScore = 0;
};

/// The standings the tournament screen shows.
struct TournamentInfo {
    /// In place order.
    std::vector<TournamentPlayerInfo> neighbors;
    /// The player's row in `neighbors` (from 0; -1 without standings).
    std::int32_t myRank = 0;
    /// The row the player came from.
    std::int32_t myPrevRank = 0;
};

/// The tournament controller's state (`TournamentController`) and the tournament screen's choice
/// of the players it shows first (`TournamentScreen.GetVisibleUserIds`). The tournament feature
/// implements it; the game context holds a stand-in without a tournament. Main thread only.
class ITournamentState {
public:
    virtual ~ITournamentState() = default;
    /// Rewards of a finished tournament are waiting.
    [[nodiscard]] virtual bool HasRewards() const = 0;
    [[nodiscard]] virtual bool Locked() const = 0;
    [[nodiscard]] virtual bool Active() const = 0;
    [[nodiscard]] virtual bool WaitStart() const = 0;
    [[nodiscard]] virtual TournamentInfo GetInfo() const = 0;
    /// The user ids of the standings the screen shows first (from 10 ranks above to 10 below the
    /// player, widened to include the previous rank).
    [[nodiscard]] virtual std::vector<std::int64_t> GetVisibleUserIds(const TournamentInfo& info) const = 0;

protected:
    ITournamentState() = default;
    ITournamentState(const ITournamentState&) = default;
    ITournamentState& operator=(const ITournamentState&) = default;
};

}  // namespace Varko::Features
