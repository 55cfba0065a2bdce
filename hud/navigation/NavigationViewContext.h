#pragma once
// What the navigation's scene components reach of the game context.

#include "widgets/navigation/NavigationButtonContext.h"

namespace Varko::Navigation {

class NavigationManager;

/// The object that the game context installs with `GameBehaviour::SetContext` implements it next
/// to `IViewContext`; the components find it by a cast. The getters answer null while the
/// manager or the host does not exist.
/// Its button part (the screen navigation, the routine host) is what the navigation buttons of
/// every feature reach.
class INavigationViewContext : public INavigationButtonContext {
public:
    [[nodiscard]] virtual NavigationManager* NavigationManagerOrNull() = 0;
    /// The navigation manager as the buttons see it.
    [[nodiscard]] Features::IScreenNavigation* ScreenNavigationOrNull() override;
};

/// The installed context as `INavigationViewContext`, or null.
[[nodiscard]] INavigationViewContext* NavigationContextOrNull();

}  // namespace Varko::Navigation
