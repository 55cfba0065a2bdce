#include "hud/navigation/buttons/NavigateToShuffle.h"

#include "hud/navigation/NavigationManager.h"

namespace Varko::Navigation {

Engine::Routine NavigateToShuffle::NavigateRoutine() {
    NavigationManager* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToShuffle());
}

}  // namespace Varko::Navigation
