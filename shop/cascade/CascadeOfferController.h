#pragma once
// Builds the chain of follow-up lots of a purchase and queues the window that offers it.

#include <functional>
#include <memory>
#include <string_view>

#include "core/counters/CounterQuery.h"
#include "shop/catalog/ICascadeOffers.h"

namespace Varko::Core {
class ActionQueue;
}
namespace Varko::Framework::Bundles {
class IAssetProvider;
}
namespace Varko::Shop {
class ShopController;
}

namespace Varko::CascadeOffers {

class CascadeGroup;
class CascadeOfferPopup;

/// Chains are built on the client alone from the catalogue's "NextLotId" tags at the moment of a
/// purchase; every purchase inside the window is an ordinary shop purchase. The window waits in
/// the action queue until no navigation runs. Keeps no state between purchases; a queued window
/// that never opened (a restart cleared the queue) never calls back.
///
/// Made once by the game context (row 54) and handed to the shop as its cascade offers. Every
/// dependency outlives it. Main thread only.
class CascadeOfferController final : public Shop::ICascadeOffers {
public:
    using Callback = std::function<void(bool cascadeComplete)>;

    CascadeOfferController(Framework::Bundles::IAssetProvider& bundleManager, Core::ActionQueue& actionQueue,
                           Shop::ShopController& shop);

    /// Queues the window of the lot's chain at its first step; false (and `cascadeCallback(false)`
    /// in the same call) when the lot has no successor in the catalogue.
    bool StartCascadeOfferQueue(const Shop::Catalog::ShopLotPtr& shopLot, Shop::ShopLotPriceMode priceMode,
                                double lotFactor, Callback cascadeCallback) override;

    /// The chain that follows the lot, its successors made at factor 1; none without a lot or a
    /// successor in the catalogue. A chain that comes back to a lot already in it ends before the
    /// repeated lot (logged as an error).
    [[nodiscard]] std::shared_ptr<CascadeGroup> GetCascadeGroupOrNull(const Shop::Catalog::ShopLotPtr& shopLot,
                                                                      double lotFactor) const;
    /// The same by the head lot's internal id; none when the catalogue has no such lot.
    [[nodiscard]] std::shared_ptr<CascadeGroup> GetCascadeGroupOrNull(std::string_view lotId, double lotFactor) const;

    void EnqueueCascadeOfferPopup(std::shared_ptr<CascadeGroup> group, int cascadeIndex, Shop::ShopLotPriceMode priceMode,
                                  Callback callback);
    /// Opens the window from the configured template; throws std::logic_error when the
    /// configuration names none. The callback (may be empty) hears the window's result once,
    /// when the window goes away.
    CascadeOfferPopup* ShowCascadeOffer(std::shared_ptr<CascadeGroup> group, int cascadeIndex,
                                        Shop::ShopLotPriceMode priceMode, Callback callback);

    /// Nothing navigates: `NumNavigationTasks` below 1.
    [[nodiscard]] const Core::CounterQuery& DisplayCascadeOfferConditions() const { return displayCascadeOfferConditions; }

private:
    Framework::Bundles::IAssetProvider& bundleManager;
    Core::ActionQueue& actionQueue;
    Shop::ShopController& shop;
    Core::CounterQuery displayCascadeOfferConditions;
};

}  // namespace Varko::CascadeOffers
