#pragma once
// What the navigation hands the leaderboard screen it has instantiated.

#include <vector>

#include "core/features/LeaderboardId.h"

namespace Varko::Features {

/// Implemented by the leaderboard screen's component (`LeaderboardScreen`). A template without it
/// is shown uninitialised.
class ILeaderboardScreen {
public:
    virtual ~ILeaderboardScreen() = default;
    /// Opens on the first board, with a toggle per board.
    virtual void Init(const std::vector<Features::LeaderboardId>& ids) = 0;

protected:
    ILeaderboardScreen() = default;
    ILeaderboardScreen(const ILeaderboardScreen&) = default;
    ILeaderboardScreen& operator=(const ILeaderboardScreen&) = default;
};

}  // namespace Varko::Features
