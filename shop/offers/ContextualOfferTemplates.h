#pragma once
// The code-built contextual offer window and HUD badge that each style's bundle refers to, and
// the HUD strip.

namespace Engine {
class GameObject;
}

namespace Varko::ContextualOffers {

/// A style's bundle holds "Assets/Varko/ContextualOffers/<style>/ContextualOfferPopup.prefab" and
/// ".../ContextualOfferBage.prefab", references to the templates below.
struct ContextualOfferTemplates final {
    ContextualOfferTemplates() = delete;

    static constexpr const char* POPUP_TEMPLATE = "Assets/Varko/ContextualOffers/Templates/ContextualOfferPopup.prefab";
    static constexpr const char* BADGE_TEMPLATE = "Assets/Varko/ContextualOffers/Templates/ContextualOfferBage.prefab";

    static void RegisterAll();
    /// The HUD's strip ("OffersHud", badges below "Icons").
    static void BuildHud(Engine::GameObject& parent);
};

}  // namespace Varko::ContextualOffers
