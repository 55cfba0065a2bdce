#pragma once
// The player's interstitials item: while it exists, the game shows interstitial adverts.

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::Ads {

/// Nothing of the item is read but its presence.
class InterstitialsAspect final : public Client::AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(InterstitialsAspect, interstitials)
    /// Tells the server an interstitial was shown: the item action `Default`.
    void Used();
};

}  // namespace Varko::Ads
