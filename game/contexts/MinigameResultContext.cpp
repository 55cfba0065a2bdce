/*
 * Turns requests for an advert, an offer and a raid popup into calls on managers looked up at that
 * moment.
 */
#include "game/contexts/MinigameResultContext.h"

#include "core/features/IPremiumMode.h"
#include "game/contexts/VipOffer.h"
#include "locations/attack/ActionAttack.h"
#include "locations/attack/MinigameResultTemplates.h"
#include "locations/raid/ActionRaid.h"
#include "popups/factory/PopUpFactory.h"
#include "services/ads/Interstitials.h"
#include "services/ads/RewardedVideo.h"

namespace Varko::Core {

void MinigameResultContext::TriggerInterstitial(Ads::InterstitialPlacement placement) {
    if (interstitials != nullptr) interstitials->TriggerInterstitial(placement, nullptr);
}

// Does not test the factory here, so null can reach `ShowVipOfferThen` along with the callback.
void MinigameResultContext::ShowVipOffer(std::function<void()> onComplete) {
    ShowVipOfferThen(popUpFactory.get(), onComplete);
}

// The template function takes the dereferenced factory, so an empty owner must be filtered out
// first.
void MinigameResultContext::ShowRaidResultPopup(bool perfectRaid) {
    if (popUpFactory) Locations::MinigameResultTemplates::ShowRaidResultPopup(*popUpFactory, perfectRaid);
}

}  // namespace Varko::Core
