/*
 * Hands a button click to the offerwall; with no views context, or no offerwall in it, the click
 * does nothing.
 */
#include "services/ads/views/OfferwallButton.h"

#include "services/ads/Offerwall.h"
#include "services/ads/views/AdsViewContext.h"

namespace Varko::Ads {

void OfferwallButton::OnButtonClick() {
    IAdsViewContext* context = AdsContextOrNull();
    Offerwall* offerwall = context != nullptr ? context->OfferwallOrNull() : nullptr;
    if (offerwall != nullptr) offerwall->OnButtonClick();
}

}  // namespace Varko::Ads
