/*
 * Requests the achievements screen and waits for that transition; a missing manager yields the
 * empty Nothing() routine.
 */
#include "hud/navigation/buttons/NavigateToAchievements.h"

#include "core/features/IScreenNavigation.h"

namespace Varko::Navigation {

Engine::Routine NavigateToAchievements::NavigateRoutine() {
    Features::IScreenNavigation* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToAchievements());
}

}  // namespace Varko::Navigation
