/*
 * Finds the challenge module when the button wakes and, on a press, turns the last challenge
 * entered into a board id for the navigation.
 */
#include "challenges/leaderboard/view/NavigateToChallengeLeaderboard.h"

#include "challenges/leaderboard/LeaderboardController.h"
#include "core/features/IChallenges.h"
#include "core/features/IScreenNavigation.h"
#include "core/modules/IRequire.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"

namespace Varko::Leaderboard {

void NavigateToChallengeLeaderboard::Awake() {
    NavigationButtonBase::Awake();
    // The cast gives null for a missing context as well as for one without a module registry.
    auto* modules = dynamic_cast<Framework::IRequire*>(ContextOrNull());
    challenges = modules != nullptr ? modules->RequireOptional<Features::IChallenges>() : nullptr;
}

Engine::Routine NavigateToChallengeLeaderboard::NavigateRoutine() {
    Features::IScreenNavigation* navigation = ManagerOrNull();
    if (challenges == nullptr || navigation == nullptr) {
        if (challenges == nullptr) Engine::Log::Error("[NavigateToChallengeLeaderboard] [NavigateRoutine] no challenge module");
        return Nothing();
    }
    // Read at the press, so the button follows the latest challenge. A single board makes at most
    // one tab, and the screen hides its tab row.
    const Features::LeaderboardId board = LeaderboardController::ChallengeBoard(challenges->LastNavigatedTo().Value);
    return WaitForNavigation(navigation->NavigateToLeaderboard({board}));
}

}  // namespace Varko::Leaderboard
