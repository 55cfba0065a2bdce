/*
 * Passes a scene click on to the offerwall, and drops it silently when the context or the
 * offerwall is absent.
 */
#include "widgets/ads/OfferwallButton.h"

#include "services/ads/Offerwall.h"
#include "widgets/ads/AdsViewContext.h"

namespace Varko::Ads {

void OfferwallButton::OnButtonClick() {
    IAdsViewContext* context = AdsContextOrNull();
    Offerwall* offerwall = context != nullptr ? context->OfferwallOrNull() : nullptr;
    if (offerwall != nullptr) offerwall->OnButtonClick();
}

}  // namespace Varko::Ads
