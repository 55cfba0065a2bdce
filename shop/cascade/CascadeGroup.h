#pragma once
// The chain of follow-up lots offered after a purchase, with the prize of the whole chain.

#include <memory>
#include <string>
#include <vector>

#include "shop/cascade/CascadeLot.h"

namespace Varko::CascadeOffers {

/// The bought lot (the head, drawn as completed), the follow-up lots in chain order and the
/// final prize. Built by the controller at the purchase, owned by the window that shows it.
/// Main thread only.
class CascadeGroup final {
public:
    CascadeGroup(Shop::Catalog::ShopLotPtr shopLot, double shopLotFactor);

    /// The head lot's internal id; empty without a head lot.
    [[nodiscard]] std::string Id() const;
    [[nodiscard]] const Shop::Catalog::ShopLotPtr& ShopLot() const { return shopLot; }
    /// Follow-up lots, the head not counted.
    [[nodiscard]] int Count() const { return static_cast<int>(lots.size()); }
    [[nodiscard]] const ItemOrBonusPtr& FinalPrize() const { return finalPrize; }
    /// The factor the head was bought with.
    [[nodiscard]] double ShopLotFactor() const { return shopLotFactor; }
    /// None for a negative index or one not below `Count`.
    [[nodiscard]] CascadeLot* GetLotOrNull(int index) const;
    [[nodiscard]] const std::shared_ptr<CascadeLot>& GetLotPtr(int index) const;

    void Clear() { lots.clear(); }
    void Add(std::shared_ptr<CascadeLot> lot) { lots.push_back(std::move(lot)); }
    /// The last lot's last other entry becomes the final prize and leaves that lot; then every
    /// lot takes its share of it.
    void UpdatePrize();

private:
    Shop::Catalog::ShopLotPtr shopLot;
    std::vector<std::shared_ptr<CascadeLot>> lots;
    ItemOrBonusPtr finalPrize;
    double shopLotFactor = 1.0;
};

}  // namespace Varko::CascadeOffers
