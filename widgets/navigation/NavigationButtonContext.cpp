/*
 * Casts the installed game context to the interface the buttons use; no context, or one of another
 * type, gives null.
 */
#include "widgets/navigation/NavigationButtonContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Navigation {

INavigationButtonContext* NavigationButtonContextOrNull() {
    return dynamic_cast<INavigationButtonContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Navigation
