#include "hud/navigation/buttons/NavigateToCompetitionTop.h"

#include "hud/navigation/NavigationManager.h"

namespace Varko::Navigation {

Engine::Routine NavigateToCompetitionTop::NavigateRoutine() {
    NavigationManager* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToCompetitionTop());
}

}  // namespace Varko::Navigation
