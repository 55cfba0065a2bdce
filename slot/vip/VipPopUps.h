#pragma once
// The VIP windows' `Show` functions and code-built templates.

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
class WindowBaseView;
}

namespace Varko::Bonuses {

/// The bundle templates "Vip/VipOffer" (the offer, a `VipOfferWindow` with a buy button),
/// "Vip/VipOffer_Present_TimeOff" (the prolong offer, a `VipWindowBuy`) and
/// "Vip/VipWindow_Activated" (a `VipOfferWindow` of the running VIP with a close button).
struct VipPopUps final {
    VipPopUps() = delete;

    static constexpr std::string_view OFFER = "Vip/VipOffer";
    static constexpr std::string_view PROLONG_OFFER = "Vip/VipOffer_Present_TimeOff";
    static constexpr std::string_view ACTIVATED = "Vip/VipWindow_Activated";

    /// Opens the offer; `onComplete` (when given) runs when it has hidden; event VipOffer.
    /// Returns the window.
    static Core::WindowBaseView* ShowVipOffer(Core::PopUpFactory& factory, std::function<void()> onComplete);
    /// Opens the prolong offer; event VipProlongOffer.
    static void ShowVipOfferOver(Core::PopUpFactory& factory);
    /// Queues the activated window (priority `VIP_OFFER`, no animation, pop-up or minigame).
    static void ShowVipOfferHaveHustBeenBought(Core::PopUpFactory& factory);

    /// "ButtonCollectAll": the collect-all button of the map's HUD (`VipTakeRewardsButton`, its
    /// animator's "VipActive").
    static void BuildCollectAllButton(Engine::GameObject& root);
    /// "VipSale": a `VipActivator` over "ButtonVipOffer", which opens the VIP offer; shown only
    /// while buying VIP makes sense.
    static void BuildVipSwitch(Engine::GameObject& root);

    /// The three relative paths, in registration order.
    [[nodiscard]] static const std::vector<std::string_view>& TemplatePaths();
    /// Registers (or replaces) the three templates.
    static void RegisterTemplates();
};

}  // namespace Varko::Bonuses
