/*
 * Opens two offer windows through the pop-up factory, each in its own way. The max-bet energy
 * offer is instantiated during the call and its dialog is handed back; the reward window is
 * queued, built when its turn comes, and reports its end through a callback.
 */
#include "shop/offers/OfferPopUps.h"

#include "assets/utils/AssetName.h"
#include "core/actions/ActionPriority.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Offers {

// The style "gold" gives "CustomReward/gold/popup". Nothing is checked here, so the name has to
// pass `IsUsableAssetName` first.
std::string OfferPopUps::CustomRewardPath(const std::string& style) { return "CustomReward/" + style + "/popup"; }

Core::DialogWindowView* OfferPopUps::ShowMaxBetEnergyOffer(Core::PopUpFactory& factory) {
    Core::PopUpFactory::LogShow("ShowMaxBetEnergyOffer");
    Engine::GameObject& object = Core::PopUpFactory::Instantiate(factory.GetBundleTemplate(MAX_BET_ENERGY_OFFER));
    Core::PopUpFactory::SendOfferShowed("MaxBetEnergyOffer");
    return object.GetComponentInChildren<Core::DialogWindowView>(true);
}

void OfferPopUps::ShowUnknownOfferRewardWindow(Core::PopUpFactory& factory, const std::string& style,
                                               std::function<void()> onClosed) {
    // The style comes from the server and becomes a path: a name that could leave the folder
    // opens nothing.
    if (!Util::IsUsableAssetName(style)) {
        // `onClosed` is not called on this path.
        Engine::Log::WarningF("[PopUpFactory] [ShowUnknownOfferRewardWindow] unusable style '{0}'", style);
        return;
    }
    // The lambda outlives this call: it owns its copy of the style and the callback but holds
    // `factory` by reference, so the factory must still exist when the entry runs.
    factory.EnqueuePopUp(Core::ActionPriority::DEFAULT, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES,
                         [&factory, style, onClosed = std::move(onClosed)] {
                             Core::PopUpFactory::LogShow("ShowUnknownOfferRewardWindow");
                             Engine::GameObject& object = Core::PopUpFactory::Instantiate(factory.GetBundleTemplate(CustomRewardPath(style)));
                             Core::PopUpFactory::WhenHidden(Core::PopUpFactory::Require<Core::WindowBaseView>(object), onClosed);
                         });
}

}  // namespace Varko::Offers
