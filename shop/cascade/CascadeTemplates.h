#pragma once
// The code-built template of the cascade offer window and the configuration asset that names it.

#include <string>

namespace Varko::CascadeOffers {

/// The window (prize, the column of lots with its lot sample, the parrot and the close button),
/// registered under "Assets/Varko/CascadeOffers/Templates/CascadeOfferPopup.prefab".
struct CascadeTemplates final {
    CascadeTemplates() = delete;

    static constexpr const char* POPUP_PATH = "Assets/Varko/CascadeOffers/Templates/CascadeOfferPopup.prefab";

    /// Registers (or replaces) the template.
    static void RegisterAll();
    /// The `CascadeOfferConfig` data asset as stored in a bundle.
    [[nodiscard]] static std::string ConfigJson();
};

}  // namespace Varko::CascadeOffers
