#include "shop/offers/IOfferViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Offers {

IOfferViewContext* InstalledOfferContextOrNull() {
    return dynamic_cast<IOfferViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Offers
