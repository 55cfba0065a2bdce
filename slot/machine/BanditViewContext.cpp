/*
 * Reaches interstitials through the context's own virtual getter, so an adapter that supplies none
 * makes the trigger answer false and drops the callback unrun; the caller must then carry on by
 * itself.
 */
#include "slot/machine/BanditViewContext.h"

#include "core/views/framework/Contexts.h"
#include "services/ads/InterstitialPlacement.h"
#include "services/ads/Interstitials.h"

namespace Varko::Bandit {

bool IBanditViewContext::TriggerSlotInterstitial(Ads::InterstitialPlacement placement, std::function<void()> onComplete) {
    Ads::Interstitials* interstitials = InterstitialsOrNull();
    return interstitials != nullptr && interstitials->TriggerInterstitial(placement, std::move(onComplete));
}

IBanditViewContext* BanditContextOrNull() {
    return Framework::Contexts::Find<IBanditViewContext>();
}

}  // namespace Varko::Bandit
