#include "hud/navigation/NavigationViewContext.h"

#include "core/views/framework/Contexts.h"
#include "engine/scene/GameObject.h"
#include "hud/navigation/NavigationManager.h"

namespace Varko::Navigation {

Features::IScreenNavigation* INavigationViewContext::ScreenNavigationOrNull() { return NavigationManagerOrNull(); }

INavigationViewContext* NavigationContextOrNull() {
    return Framework::Contexts::Find<INavigationViewContext>();
}

}  // namespace Varko::Navigation
