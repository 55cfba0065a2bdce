#include "challenges/leaderboard/view/NavigateToLeaderboard.h"

#include "challenges/leaderboard/ILeaderboardViewContext.h"
#include "challenges/leaderboard/LeaderboardController.h"
#include "engine/Log.h"
#include "hud/navigation/NavigationManager.h"

namespace Varko::Leaderboard {

Engine::Routine NavigateToLeaderboard::NavigateRoutine() {
    LeaderboardController* leaderboards = InstalledLeaderboardOrNull();
    Navigation::NavigationManager* navigation = ManagerOrNull();
    if (leaderboards == nullptr || navigation == nullptr) {
        if (leaderboards == nullptr) Engine::Log::Error("[NavigateToLeaderboard] [NavigateRoutine] no leaderboards");
        return Nothing();
    }
    return WaitForNavigation(navigation->NavigateToLeaderboard(leaderboards->RegularLeaderboards()));
}

}  // namespace Varko::Leaderboard
