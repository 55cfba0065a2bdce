#pragma once
// What the navigation's scene components reach of the game context.

namespace Engine {
class RoutineHost;
}

namespace Varko::Navigation {

class NavigationManager;

/// The object that the game context installs with `GameBehaviour::SetContext` implements it next
/// to `IViewContext`; the components find it by a cast. The getters answer null while the
/// manager or the host does not exist.
class INavigationViewContext {
public:
    virtual ~INavigationViewContext() = default;

    [[nodiscard]] virtual NavigationManager* NavigationManagerOrNull() = 0;
    /// The persistent routine host, whose routines outlive the scene objects that start them.
    [[nodiscard]] virtual Engine::RoutineHost* RoutineHostOrNull() = 0;
};

/// The installed context as `INavigationViewContext`, or null.
[[nodiscard]] INavigationViewContext* NavigationContextOrNull();

}  // namespace Varko::Navigation
