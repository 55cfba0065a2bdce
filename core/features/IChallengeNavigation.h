#pragma once
// What the challenge module needs of the navigation: pushing a challenge screen, going home.

#include <functional>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"

namespace Engine {
class GameObject;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}

namespace Varko::Features {

/// The navigation manager as the challenges use it; the game context adapts it.
class IChallengeNavigation {
public:
    using ContentBuilder = std::function<Engine::GameObject*(Framework::Bundles::BundleManager&)>;

    virtual ~IChallengeNavigation() = default;
    /// Pushes a content built by `content` once `bundles` are loaded; `onPop` runs when the
    /// content is reclaimed. An empty handle when the navigation refused the request.
    virtual Engine::RoutineHandle Navigate(std::vector<std::string> bundles, ContentBuilder content,
                                           std::function<void()> onPop) = 0;
    virtual Engine::RoutineHandle NavigateHome() = 0;
};

}  // namespace Varko::Features
