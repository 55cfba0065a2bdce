#pragma once
// The code-built promo badge and window that each style's bundle refers to, and the badge rows.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Varko::Promo {

/// A style's bundle holds "Assets/Varko/Promo/Templates/<style>/PromoBadge.prefab" and
/// ".../PromoPopup.prefab"; here they refer to the registered templates below.
class PromoView;

struct PromoTemplates final {
    PromoTemplates() = delete;

    static constexpr const char* BADGE_TEMPLATE = "Assets/Varko/Promo/Templates/PromoBadge.prefab";
    static constexpr const char* POPUP_TEMPLATE = "Assets/Varko/Promo/Templates/PromoPopup.prefab";
    /// Seconds left at which the code-built badge starts bubbling.
    static constexpr std::int64_t BUBBLE_SECONDS = 300;

    /// The badge template a style's bundle refers to: the HUD badge of a style that another
    /// feature looks for by tag ("promo_location_boost", "promo_bandit_golden_bar") carries that
    /// tag; every other style shares `BADGE_TEMPLATE`.
    [[nodiscard]] static std::string BadgeTemplate(const std::string& style);

    /// The pop-up factory's relative paths of a style's two templates, in the style's folder of
    /// the promo templates ("Promo/Templates/<style>/").
    [[nodiscard]] static std::string BadgePath(const std::string& style) { return "Promo/Templates/" + style + "/PromoBadge"; }
    [[nodiscard]] static std::string PopupPath(const std::string& style) { return "Promo/Templates/" + style + "/PromoPopup"; }

    static void RegisterAll();
    /// The HUD's badge row ("PromoHud", badges below "Icons").
    static void BuildHud(Engine::GameObject& parent);
    /// The shop window's badge row ("ShopPromoPanel").
    static void BuildShopPanel(Engine::GameObject& parent);
    /// A `PromoView` ("PromoView" below `parent`) over `styles`, in priority order: a content part
    /// with the label "+{value}% x{multiplier}", hidden while none of them runs.
    static PromoView& BuildView(Engine::GameObject& parent, std::vector<std::string> styles);
};

}  // namespace Varko::Promo
