/*
 * Requests the friends pyramid and waits on the handle, which is empty if another transition is
 * running.
 */
#include "hud/navigation/buttons/NavigateToPyramid.h"

#include "core/features/IScreenNavigation.h"

namespace Varko::Navigation {

Engine::Routine NavigateToPyramid::NavigateRoutine() {
    Features::IScreenNavigation* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToPyramid());
}

}  // namespace Varko::Navigation
