#pragma once
// The code-built templates of the location reward windows that the bundles refer to.

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Varko::Locations {

/// Registered at the windows' bundle template paths ("Assets/Varko/LocationReward/…"), to which
/// the base bundle holds references (`TemplatePaths`).
struct LocationRewardTemplates final {
    LocationRewardTemplates() = delete;

    /// Registers the templates and the animation event "RaiseObjectEvent" of the prize views.
    static void RegisterAll();
    /// The bundle-relative paths of the windows.
    [[nodiscard]] static const std::vector<std::string_view>& TemplatePaths();

    /// The new-location prize window: "Prizes" (offset 90, two columns 110 apart), the name
    /// ("{name}"), the prize template "Prize" (states "Show", "PromoEffect", "Effect", whose
    /// event flies it; its count in "Count"), the flyer "Flyer" and the collect button "ButtonOk"
    /// (the terminal's Enter).
    static void BuildPrizePopup(Engine::GameObject& root);
    /// The auto-collect window ("ShortView"; half a second per row): the town rows ("Town": "Main"
    /// and three extras), two slot lines, the slot template with its particles, four wallet
    /// slots ("Active"), the flight layer and the tap control "ButtonOk".
    static void BuildAutocollectPopup(Engine::GameObject& root);

    /// The defended-location window: "Left" (the reward "BaseBonus" and "Bonus0".."Bonus2" with
    /// their slot states, "Timer" on the named countdown, "ButtonAds", "ButtonUpgrade",
    /// "ButtonSeeLocation"), "Right" (the lots "LotReward", "LotTimer", "LotBonus", each with
    /// "Price" and its "free", and "ButtonBuy"), the diamonds with "ButtonShop", and "ButtonClose"
    /// (back, take or close: the terminal's Enter).
    static void BuildDefendedPopup(Engine::GameObject& root);
    /// Where the right panel waits: the widest stage.
    static constexpr float RIGHT_PANEL_X = 480;

    /// The flying rewards' trail and the splash where they land.
    static constexpr const char* TRAIL = "Assets/Varko/LocationReward/Templates/Trail.prefab";
    static constexpr const char* SPLASH = "Assets/Varko/LocationReward/Templates/Splash.prefab";
};

}  // namespace Varko::Locations
