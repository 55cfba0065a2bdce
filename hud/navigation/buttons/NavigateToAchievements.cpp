#include "hud/navigation/buttons/NavigateToAchievements.h"

#include "hud/navigation/NavigationManager.h"

namespace Varko::Navigation {

Engine::Routine NavigateToAchievements::NavigateRoutine() {
    NavigationManager* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToAchievements());
}

}  // namespace Varko::Navigation
