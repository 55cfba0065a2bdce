/*
 * Waits on the tournament request; an empty handle also covers the case where a pop-up opened
 * instead.
 */
#include "hud/navigation/buttons/NavigateToTournament.h"

#include "core/features/IScreenNavigation.h"

namespace Varko::Navigation {

Engine::Routine NavigateToTournament::NavigateRoutine() {
    Features::IScreenNavigation* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToTournament());
}

}  // namespace Varko::Navigation
