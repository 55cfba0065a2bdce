/*
 * Bridges the installed game context to navigation by a run-time cast; full types are included
 * because pointer conversions need them.
 */
#include "hud/navigation/NavigationViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "hud/navigation/NavigationManager.h"

namespace Varko::Navigation {

// Needs the complete NavigationManager type to convert to its base; a null manager stays null.
Features::IScreenNavigation* INavigationViewContext::ScreenNavigationOrNull() { return NavigationManagerOrNull(); }

INavigationViewContext* NavigationContextOrNull() {
    // A null context, or one without this interface, gives null.
    return dynamic_cast<INavigationViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Navigation
