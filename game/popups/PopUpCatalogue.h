#pragma once
// Every pop-up template of the game: the pop-up layer's own and those of the windows that higher
// layers own, registered together by the composition root.

#include <string_view>
#include <vector>

namespace Varko::Core {

class GameConfig;

/// The whole catalogue of code-built pop-up templates. `PopUpTemplates` holds the windows of the
/// pop-up layer; a window owned by a higher layer (a service's view, a feature's window) builds
/// its template in its own layer and is listed here, so the layers below never name it.
struct PopUpCatalogue final {
    PopUpCatalogue() = delete;

    /// The bundle templates' relative paths, in registration order.
    [[nodiscard]] static const std::vector<std::string_view>& BundlePaths();
    /// The game-configuration fields that have a template, in registration order.
    [[nodiscard]] static const std::vector<std::string_view>& ConfigFields();
    /// Registers (or replaces) every template.
    static void RegisterAll();
    /// Points the configuration's fields of `ConfigFields` at their templates.
    static void FillGameConfig(GameConfig& config);
};

}  // namespace Varko::Core
