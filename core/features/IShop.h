#pragma once
// What features outside the shop use of it: the catalogue's lots, a lot's store purchase and the
// catalogue's change event.

#include <functional>

#include "core/features/IShopCatalog.h"
#include "engine/Event.h"

namespace Varko::Features {

/// The shop service as other features see it. The composition root adapts the shop to it; a
/// lot passed in is one the catalogue handed out. Main thread only.
class IShop : public IShopCatalog {
public:
    using PurchaseCallback = std::function<void(bool lotPurchased)>;
    using CascadeCallback = std::function<void(bool cascadeComplete)>;

    /// Starts a store purchase of the lot (a waiting pop-up runs meanwhile); the callback (may
    /// be empty) hears the result once. Returns whether the purchase started.
    virtual bool BuyInApp(const IShopLot& lot, PurchaseCallback purchaseCallback) = 0;
    /// The same, followed on success by the lot's cascade offers; when the purchase cannot start
    /// both callbacks hear false at once.
    virtual bool BuyInAppWithCascade(const IShopLot& lot, PurchaseCallback purchaseCallback,
                                     CascadeCallback cascadeCallback, bool showPurchasedGoods, double lotFactor) = 0;
    /// Raised when the catalogue changes.
    [[nodiscard]] virtual Engine::Event<>& CatalogUpdateEvent() = 0;
};

}  // namespace Varko::Features
