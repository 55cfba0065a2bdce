/*
 * Collects the scaled content of bought lots into one list, merging items of equal packed type.
 */
#include "shop/catalog/PurchasedGoods.h"

namespace Varko::Shop {

void PurchasedGoods::AddShopLot(const Catalog::ShopLot* lot, double lotFactor) {
    if (lot == nullptr) return;
    using BrisenKovald::Server::ItemOrBonus;
    const auto& content = lot->ItemOrBonuses();
    for (int i = 0; i < static_cast<int>(content.size()); ++i) {
        ItemOrBonus entry = lot->GetContentWithFactor(i, lotFactor);
        if (content[static_cast<std::size_t>(i)].IsItem()) {
            bool merged = false;
            for (auto& held : goods) {
                if (held.IsItem() && held.ItemPackedType() == entry.ItemPackedType()) {
                    // Replaces the entry where it stands, so its place in the list is kept: 5 held
                    // plus 3 bought becomes 8. Repeats within one lot merge too.
                    held = ItemOrBonus(held.Item()->Add(entry.ItemCount()), std::nullopt);
                    merged = true;
                    break;
                }
            }
            if (merged) continue;
        }
        goods.push_back(std::move(entry));
    }
}

}  // namespace Varko::Shop
