#pragma once
// What the last purchase and the cascade offers that followed it brought.

#include <vector>

#include "server/items/ItemOrBonus.h"
#include "shop/catalog/ShopLot.h"

namespace Varko::Shop {

/// One ordered list: items of one packed type are summed into the first entry of that type,
/// bonuses are always appended. Main thread only.
class PurchasedGoods final {
public:
    void RemoveAll() { goods.clear(); }
    /// Adds the lot's content, each entry scaled by `lotFactor` as the lot's "UseShopFactor"
    /// says; nothing for no lot.
    void AddShopLot(const Catalog::ShopLot* lot, double lotFactor);
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& PurchasedItemOrBonuses() const { return goods; }

private:
    std::vector<BrisenKovald::Server::ItemOrBonus> goods;
};

}  // namespace Varko::Shop
