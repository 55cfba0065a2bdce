/*
 * Forwards a mode to the screen only on switch-on; the switch-off of the other toggle just updates
 * its animator, so one tap changes the mode once.
 */
#include "challenges/leaderboard/view/LeaderboardModeToggle.h"

#include "challenges/leaderboard/view/LeaderboardScreen.h"

namespace Varko::Leaderboard {

void LeaderboardModeToggle::OnCloned(const Engine::CloneMap& map) {
    AnimatedToggle::OnCloned(map);
    screen = map.Map(screen);
}

void LeaderboardModeToggle::SetOn(bool value) {
    AnimatedToggle::SetOn(value);
    if (LeaderboardScreen* shown = screen.Get(); value && shown != nullptr) shown->SetTopFriends(topFriends);
}

}  // namespace Varko::Leaderboard
