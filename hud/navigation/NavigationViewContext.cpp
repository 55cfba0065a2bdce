#include "hud/navigation/NavigationViewContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Navigation {

INavigationViewContext* NavigationContextOrNull() {
    return Framework::Contexts::Find<INavigationViewContext>();
}

}  // namespace Varko::Navigation
