/*
 * The routine host comes from `Game`, not from the stored navigation owner.
 */
#include "game/contexts/NavigationContext.h"

#include "engine/routines/RoutineHost.h"
#include "game/Game.h"
#include "hud/navigation/NavigationManager.h"

namespace Varko::Core {

Engine::RoutineHost* NavigationContext::RoutineHostOrNull() { return Game::RoutineHostOrNull(); }

}  // namespace Varko::Core
