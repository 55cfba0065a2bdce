#include "hud/navigation/NavigationViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Navigation {

INavigationViewContext* NavigationContextOrNull() {
    return dynamic_cast<INavigationViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Navigation
