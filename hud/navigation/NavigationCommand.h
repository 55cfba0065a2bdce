#pragma once
// The request of a caller that builds its own content for the navigation stack.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}

namespace Varko::Navigation {

/// What `NavigationManager::Navigate` pushes: the bundles to load first (none, or unloaded one by
/// one in this order when the content is reclaimed), the builder of the content's root object
/// (required) and a callback run after the content has been reclaimed.
struct NavigationCommand {
    using ContentBuilder = std::function<Engine::GameObject*(Framework::Bundles::BundleManager&)>;

    NavigationCommand(std::optional<std::vector<std::string>> bundles, ContentBuilder content,
                      std::function<void()> onPopOrNull);

    /// May be absent or empty.
    std::optional<std::vector<std::string>> Bundles;
    ContentBuilder Content;
    std::function<void()> OnPopOrNull;
};

}  // namespace Varko::Navigation
