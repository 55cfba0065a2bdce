/*
 * Opens the VIP offer and lets the caller's flow go on when no window could be opened.
 */
#include "game/contexts/VipOffer.h"

#include "assets/bundles/AssetNotFoundException.h"
#include "engine/Log.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/vip/VipPopUps.h"

namespace Varko::Core {

void ShowVipOfferThen(PopUpFactory* popUpFactory, const std::function<void()>& onComplete) {
    try {
        // Returning here leaves `onComplete` to the opened window; a null result or the caught
        // exception reaches the call below instead.
        if (popUpFactory != nullptr && Bonuses::VipPopUps::ShowVipOffer(*popUpFactory, onComplete) != nullptr) return;
    } catch (const Framework::Bundles::AssetNotFoundException& missing) {
        Engine::Log::WarningF("[PopUpFactory] [ShowVipOffer] the window is missing: {0}", missing.what());
    }
    // No offer: the caller goes on at once.
    if (onComplete) onComplete();
}

}  // namespace Varko::Core
