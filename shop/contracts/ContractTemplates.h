#pragma once
// The code-built templates of the contract windows, the badge, and the configuration asset.

#include <string>

namespace Engine {
class GameObject;
}

namespace Varko::ContractOffers {

namespace View {
class ContractParrotView;
}

/// The offer window (title, catalogue with its lot sample, close button), the reward window
/// (parrot, rewards, delivery, collect button) and the badge panel with its badge sample,
/// registered under "Assets/Varko/ContractOffers/Templates/<name>.prefab".
struct ContractTemplates final {
    ContractTemplates() = delete;

    static constexpr const char* OFFER_POPUP_PATH = "Assets/Varko/ContractOffers/Templates/ContractOfferPopup.prefab";
    static constexpr const char* REWARD_POPUP_PATH = "Assets/Varko/ContractOffers/Templates/ContractRewardPopup.prefab";
    static constexpr const char* BADGE_PANEL_PATH = "Assets/Varko/ContractOffers/Templates/ContractOfferBadgePanel.prefab";

    static void RegisterAll();
    /// The `ContractOfferConfig` data asset as stored in a bundle.
    [[nodiscard]] static std::string ConfigJson();
    /// The badge panel with its badge sample on `root` (the map's HUD carries one; also the
    /// template under `BADGE_PANEL_PATH`).
    static void BuildBadgePanel(Engine::GameObject& root);
    /// A parrot with its chest animator below `parent` (also carried by the offerwall window).
    static View::ContractParrotView& AddParrot(Engine::GameObject& parent);
};

}  // namespace Varko::ContractOffers
