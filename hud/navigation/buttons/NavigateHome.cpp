#include "hud/navigation/buttons/NavigateHome.h"

#include "hud/navigation/NavigationManager.h"

namespace Varko::Navigation {

Engine::Routine NavigateHome::NavigateRoutine() {
    NavigationManager* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateHome());
}

}  // namespace Varko::Navigation
