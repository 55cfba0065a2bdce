#pragma once
// The code-built templates of the shop's windows and the configuration asset that names them.

#include <string>
#include <string_view>
#include <vector>

namespace Varko::Shop {

/// The shop window (pages with anchors, tabs and bodies), the purchase confirmation, the special
/// shop, the purchase result, the lot-unavailable notice and the purchase-error notice, each a
/// `PopUp` root with its window and named children, registered with the engine under
/// "Assets/Varko/Shop/Templates/<name>.prefab".
struct ShopWindowTemplates final {
    ShopWindowTemplates() = delete;

    /// Registers (or replaces) every template.
    static void RegisterAll();
    /// The bundle templates' paths relative to "Assets/Varko/" (the purchase-error notice).
    [[nodiscard]] static const std::vector<std::string_view>& BundlePaths();
    /// The `ShopConfig` data asset naming the five configured templates, as stored in a bundle.
    [[nodiscard]] static std::string ConfigJson();
    /// The project path of a template by its name ("ShopPopup", …).
    [[nodiscard]] static std::string TemplatePath(std::string_view name);
};

}  // namespace Varko::Shop
