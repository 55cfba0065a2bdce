/*
 * Hands the regular boards to the navigation on a press; a missing navigation ends the press
 * without a log entry.
 */
#include "challenges/leaderboard/view/NavigateToLeaderboard.h"

#include "challenges/leaderboard/ILeaderboardViewContext.h"
#include "challenges/leaderboard/LeaderboardController.h"
#include "core/features/IScreenNavigation.h"
#include "engine/Log.h"

namespace Varko::Leaderboard {

Engine::Routine NavigateToLeaderboard::NavigateRoutine() {
    // Looked up at each press and not kept, so leaderboards installed after the button was made
    // are still found.
    LeaderboardController* leaderboards = InstalledLeaderboardOrNull();
    Features::IScreenNavigation* navigation = ManagerOrNull();
    if (leaderboards == nullptr || navigation == nullptr) {
        if (leaderboards == nullptr) Engine::Log::Error("[NavigateToLeaderboard] [NavigateRoutine] no leaderboards");
        return Nothing();
    }
    return WaitForNavigation(navigation->NavigateToLeaderboard(leaderboards->RegularLeaderboards()));
}

}  // namespace Varko::Leaderboard
