/*
 * Reports the offerwall's state once per enabling; a missing context and a missing offerwall both
 * reach the listeners as false.
 */
#include "widgets/ads/OfferwallAvailabilityChecker.h"

#include "services/ads/Offerwall.h"
#include "widgets/ads/AdsViewContext.h"

namespace Varko::Ads {

void OfferwallAvailabilityChecker::OnEnable() {
    IAdsViewContext* context = AdsContextOrNull();
    Offerwall* offerwall = context != nullptr ? context->OfferwallOrNull() : nullptr;
    isAvailable.Invoke(offerwall != nullptr && offerwall->IsOfferwallAvailable());
}

}  // namespace Varko::Ads
