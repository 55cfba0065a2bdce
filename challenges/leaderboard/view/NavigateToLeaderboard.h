#pragma once
// A navigation button: the leaderboard screen over the regular boards.

#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Leaderboard {

/// Opens the leaderboard screen with `LeaderboardController::RegularLeaderboards` (Stars, then
/// Shuffle); without the leaderboards a press logs an error and does nothing.
class NavigateToLeaderboard final : public Navigation::NavigationButtonBase {
public:
    ENGINE_CLONEABLE(NavigateToLeaderboard)

protected:
    Engine::Routine NavigateRoutine() override;
};

}  // namespace Varko::Leaderboard
