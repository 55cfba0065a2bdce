/*
 * Waits on the competition request, whose handle is also empty when the competition is inactive,
 * so nothing is shown.
 */
#include "hud/navigation/buttons/NavigateToCompetitionTop.h"

#include "core/features/IScreenNavigation.h"

namespace Varko::Navigation {

Engine::Routine NavigateToCompetitionTop::NavigateRoutine() {
    Features::IScreenNavigation* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToCompetitionTop());
}

}  // namespace Varko::Navigation
