#include "game/contexts/MinigameResultContext.h"

#include "assets/bundles/AssetNotFoundException.h"
#include "core/features/IPremiumMode.h"
#include "engine/Log.h"
#include "locations/attack/ActionAttack.h"
#include "locations/attack/MinigameResultTemplates.h"
#include "locations/raid/ActionRaid.h"
#include "popups/factory/PopUpFactory.h"
#include "services/ads/Interstitials.h"
#include "services/ads/RewardedVideo.h"
#include "slot/vip/VipPopUps.h"

namespace Varko::Core {

void MinigameResultContext::TriggerInterstitial(Ads::InterstitialPlacement placement) {
    if (interstitials != nullptr) interstitials->TriggerInterstitial(placement, nullptr);
}

void MinigameResultContext::ShowVipOffer(std::function<void()> onComplete) {
    try {
        if (popUpFactory && Bonuses::VipPopUps::ShowVipOffer(*popUpFactory, onComplete) != nullptr) return;
    } catch (const Framework::Bundles::AssetNotFoundException& missing) {
        Engine::Log::WarningF("[PopUpFactory] [ShowVipOffer] the window is missing: {0}", missing.what());
    }
    // No offer: the caller goes on at once.
    if (onComplete) onComplete();
}

void MinigameResultContext::ShowRaidResultPopup(bool perfectRaid) {
    if (popUpFactory) Locations::MinigameResultTemplates::ShowRaidResultPopup(*popUpFactory, perfectRaid);
}

}  // namespace Varko::Core
