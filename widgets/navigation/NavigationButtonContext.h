#pragma once
// What every navigation button reaches of the game context: the screen navigation and the
// persistent routine host.

namespace Engine {
class RoutineHost;
}
namespace Varko::Features {
class IScreenNavigation;
}

namespace Varko::Navigation {

/// The object that the game context installs with `GameBehaviour::SetContext` implements it (the
/// navigation's view context derives from it); the buttons find it by a cast. The getters answer
/// null while the navigation or the host does not exist.
class INavigationButtonContext {
public:
    virtual ~INavigationButtonContext() = default;

    /// The screen navigation the buttons request their screens from.
    [[nodiscard]] virtual Features::IScreenNavigation* ScreenNavigationOrNull() = 0;
    /// The persistent routine host, whose routines outlive the scene objects that start them.
    [[nodiscard]] virtual Engine::RoutineHost* RoutineHostOrNull() = 0;
};

/// The installed context as `INavigationButtonContext`, or null.
[[nodiscard]] INavigationButtonContext* NavigationButtonContextOrNull();

}  // namespace Varko::Navigation
