#pragma once
// The navigation's code-built templates, registered with the engine under their project paths.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Varko::Navigation {

/// The bundles hold template references to these paths; the program registers the templates.
///
/// - the touch blocker: a full-screen canvas above everything with a raycast-target image;
/// - the global map until the map's own screen exists: "GlobalMap" with a "ButtonBandit" that
///   navigates to the slot machine;
/// - a placeholder slot-machine screen until the slot screen exists: "Bandit" with a "ButtonBack"
///   that navigates back. A location's bundle references it from
///   "Assets/Varko/Bandit/<location>/Bandit.prefab".
struct NavigationTemplates final {
    NavigationTemplates() = delete;

    static constexpr const char* PLACEHOLDER_BANDIT = "Assets/Varko/Bandit/Templates/PlaceholderBandit.prefab";
    /// Sorting order of the touch blocker's canvas: above the screens and the pop-ups.
    static constexpr int TOUCH_BLOCKER_SORTING_ORDER = 30000;

    /// Registers (or replaces) every template.
    static void RegisterAll();
    /// The paths that the base bundle references (touch blocker, global map).
    [[nodiscard]] static const std::vector<std::string_view>& BaseBundlePaths();
    /// Where a location's slot-machine bundle references its screen.
    [[nodiscard]] static std::string BanditScreenPath(std::string_view locationName);
};

}  // namespace Varko::Navigation
