/*
 * Turns a press into a home request and waits on its handle; without a manager nothing runs.
 */
#include "hud/navigation/buttons/NavigateHome.h"

#include "core/features/IScreenNavigation.h"

namespace Varko::Navigation {

Engine::Routine NavigateHome::NavigateRoutine() {
    Features::IScreenNavigation* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateHome());
}

}  // namespace Varko::Navigation
