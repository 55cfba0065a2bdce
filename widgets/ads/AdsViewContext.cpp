/*
 * Looks the advert context up in the registry on each call.
 */
#include "widgets/ads/AdsViewContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Ads {

IAdsViewContext* AdsContextOrNull() {
    return Framework::Contexts::Find<IAdsViewContext>();
}

}  // namespace Varko::Ads
