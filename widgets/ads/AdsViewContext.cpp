#include "widgets/ads/AdsViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Ads {

IAdsViewContext* AdsContextOrNull() {
    return dynamic_cast<IAdsViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Ads
