#pragma once
// A navigation button: the leaderboard screen over the board of the challenge entered last.

#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Features {
class IChallenges;
}

namespace Varko::Leaderboard {

/// Opens the single board of `IChallenges::LastNavigatedTo` (type Challenge, the challenge's
/// number as sub-index). The module comes from the game context's module registry; while there is
/// none a press logs an error and does nothing.
class NavigateToChallengeLeaderboard final : public Navigation::NavigationButtonBase {
public:
    ENGINE_CLONEABLE(NavigateToChallengeLeaderboard)

protected:
    void Awake() override;
    Engine::Routine NavigateRoutine() override;

private:
    Features::IChallenges* challenges = nullptr;
};

}  // namespace Varko::Leaderboard
