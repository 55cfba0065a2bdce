#include "hud/navigation/buttons/NavigateToTournament.h"

#include "hud/navigation/NavigationManager.h"

namespace Varko::Navigation {

Engine::Routine NavigateToTournament::NavigateRoutine() {
    NavigationManager* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToTournament());
}

}  // namespace Varko::Navigation
