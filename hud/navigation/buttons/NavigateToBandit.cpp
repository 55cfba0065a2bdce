/*
 * Asks the manager for the slot-machine screen and waits for it; a null manager ends it quietly.
 */
#include "hud/navigation/buttons/NavigateToBandit.h"

#include "core/features/IScreenNavigation.h"

namespace Varko::Navigation {

Engine::Routine NavigateToBandit::NavigateRoutine() {
    Features::IScreenNavigation* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToBandit());
}

}  // namespace Varko::Navigation
