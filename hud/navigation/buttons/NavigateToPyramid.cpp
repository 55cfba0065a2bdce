#include "hud/navigation/buttons/NavigateToPyramid.h"

#include "hud/navigation/NavigationManager.h"

namespace Varko::Navigation {

Engine::Routine NavigateToPyramid::NavigateRoutine() {
    NavigationManager* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToPyramid());
}

}  // namespace Varko::Navigation
