#pragma once
// What the navigation's scene components reach of the game context.

namespace Engine {
class RoutineHost;
}

namespace Varko::Navigation {

class NavigationManager;

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the components find it there with `Contexts::Find`. The getters answer
/// null while the manager or the host does not exist.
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
