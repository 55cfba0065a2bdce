/*
 * Requests the shuffle duel and waits until its transition ends; with no manager the routine does
 * nothing.
 */
#include "hud/navigation/buttons/NavigateToShuffle.h"

#include "core/features/IScreenNavigation.h"

namespace Varko::Navigation {

Engine::Routine NavigateToShuffle::NavigateRoutine() {
    Features::IScreenNavigation* manager = ManagerOrNull();
    if (manager == nullptr) return Nothing();
    return WaitForNavigation(manager->NavigateToShuffle());
}

}  // namespace Varko::Navigation
