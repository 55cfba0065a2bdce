/*
 * Answers requests for the offer view context by asking Framework::Contexts each time.
 */
#include "shop/offers/IOfferViewContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Offers {

IOfferViewContext* InstalledOfferContextOrNull() {
    return Framework::Contexts::Find<IOfferViewContext>();
}

}  // namespace Varko::Offers
