#pragma once
// What the navigation's scene components reach of the game context.

#include "widgets/navigation/NavigationButtonContext.h"

namespace Varko::Navigation {

class NavigationManager;

/// An adapter of the game context implements it and is registered under it (and under its button
/// part, `INavigationButtonContext`) in `Framework::Contexts`; the components find it there with
/// `Contexts::Find`. The getters answer null while the manager or the host does not exist.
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
