#pragma once
// What the shop service asks of the cascade offers that follow a purchase.

#include <functional>

#include "shop/catalog/ShopLot.h"
#include "shop/catalog/ShopLotPriceMode.h"

namespace Varko::Shop {

/// Implemented by the cascade offer controller; handed to the shop by the composition root.
class ICascadeOffers {
public:
    virtual ~ICascadeOffers() = default;
    /// Offers the lots that follow `lot` one after the other; `finished` hears once whether the
    /// player bought the whole chain. False (after `finished(false)`) when nothing was queued.
    virtual bool StartCascadeOfferQueue(const Catalog::ShopLotPtr& lot, ShopLotPriceMode priceMode, double lotFactor,
                                        std::function<void(bool cascadeComplete)> finished) = 0;
};

}  // namespace Varko::Shop
