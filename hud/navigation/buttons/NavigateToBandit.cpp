#include "hud/navigation/buttons/NavigateToBandit.h"

#include "hud/navigation/NavigationManager.h"

namespace Varko::Navigation {

Engine::Routine NavigateToBandit::NavigateRoutine() {
    NavigationManager* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToBandit());
}

}  // namespace Varko::Navigation
