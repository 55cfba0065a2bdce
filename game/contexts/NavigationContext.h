#pragma once
// What the scene components behind `Navigation::INavigationViewContext` reach of the game context.

#include <memory>

#include "hud/navigation/NavigationViewContext.h"

namespace Varko::Navigation {
class NavigationManager;
}
namespace Varko::Core {

/// `Navigation::INavigationViewContext` over the managers `GameContext` owns. It reaches `NavigationManager`. Each
/// getter answers null while its manager does not exist. Made and registered once by the game context; main thread
/// only.
class NavigationContext final : public Navigation::INavigationViewContext {
public:
    explicit NavigationContext(const std::unique_ptr<Navigation::NavigationManager>& navigationManager)
        : navigationManager(navigationManager) {}

    [[nodiscard]] Navigation::NavigationManager* NavigationManagerOrNull() override { return navigationManager.get(); }
    [[nodiscard]] Engine::RoutineHost* RoutineHostOrNull() override;

private:
    const std::unique_ptr<Navigation::NavigationManager>& navigationManager;
};

}  // namespace Varko::Core
