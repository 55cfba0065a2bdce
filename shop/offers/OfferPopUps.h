#pragma once
// The offer windows the scheduler opens that need no view of their own: the max-bet energy offer
// and the reward window of a reward box of a style the client does not know.

#include <functional>
#include <string>

namespace Varko::Core {
class DialogWindowView;
class PopUpFactory;
}

namespace Varko::Offers {

struct OfferPopUps final {
    OfferPopUps() = delete;

    /// Bundle template of the max-bet energy offer, relative to "Assets/Varko/".
    static constexpr const char* MAX_BET_ENERGY_OFFER = "PopUp/PopupMaxBetEnergyOffer";

    /// The bundle template of a reward box style's window, relative to "Assets/Varko/".
    [[nodiscard]] static std::string CustomRewardPath(const std::string& style);
    /// Logs "[PopUpFactory] [ShowMaxBetEnergyOffer]", opens the window and sends
    /// "offer_showed:MaxBetEnergyOffer"; its dialog, or null when the template has none.
    static Core::DialogWindowView* ShowMaxBetEnergyOffer(Core::PopUpFactory& factory);
    /// Queues (priority 0, no animation, pop-up or minigame) the style's window; `onClosed` runs
    /// once it has hidden. A style that is not a usable asset name opens nothing (logged).
    static void ShowUnknownOfferRewardWindow(Core::PopUpFactory& factory, const std::string& style, std::function<void()> onClosed);
};

}  // namespace Varko::Offers
