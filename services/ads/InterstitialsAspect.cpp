/*
 * Sends the item's `Default` action through the aspect base class.
 */
#include "services/ads/InterstitialsAspect.h"

#include "server/protocol/Enums.h"

namespace Varko::Ads {

void InterstitialsAspect::Used() { ApplyAction(BrisenKovald::Enums::ActionChoice::Default); }

}  // namespace Varko::Ads
