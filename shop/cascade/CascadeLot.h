#pragma once
// One step of a cascade chain: a catalogue lot, its contents and its share of the final prize.

#include <cstdint>
#include <memory>
#include <vector>

#include "server/items/ItemOrBonus.h"
#include "shop/catalog/ShopLot.h"

namespace Varko::CascadeOffers {

/// A shown reward; views compare these by identity.
using ItemOrBonusPtr = std::shared_ptr<const BrisenKovald::Server::ItemOrBonus>;
/// A shown list of rewards.
using ItemOrBonusPack = std::shared_ptr<const std::vector<ItemOrBonusPtr>>;

/// Made from a lot and a factor: the first content entry is the main entry, the others follow in
/// order; an item among the lot's first "UseShopFactor" entries is scaled by the factor. The prize
/// is none until `UpdatePrize`. Main thread only.
class CascadeLot final {
public:
    CascadeLot(Shop::Catalog::ShopLotPtr shopLot, double factor);

    [[nodiscard]] const Shop::Catalog::ShopLotPtr& ShopLot() const { return shopLot; }
    /// None while the step shows no prize.
    [[nodiscard]] const ItemOrBonusPtr& Prize() const { return prize; }
    [[nodiscard]] const ItemOrBonusPtr& MainItemOrBonus() const { return mainItemOrBonus; }
    /// The other entries, the lot's second entry first (a new list object after each change).
    [[nodiscard]] const ItemOrBonusPack& ItemOrBonuses() const { return itemOrBonuses; }
    /// Share of the final prize in percent: the tag "PrizePercent", 100 without a readable one.
    [[nodiscard]] std::int32_t PrizePercent() const { return prizePercent; }

    /// Removes one of the other entries; an index outside the list changes nothing.
    void RemoveAt(std::size_t index);
    /// An item final prize gives an item of its packed type counting `Round(count, percent)`
    /// (no nominal applied); a bonus or no final prize is taken as it is.
    void UpdatePrize(const ItemOrBonusPtr& finalPrize);

    /// value × percent / 100 rounded down to a whole number below 5, a multiple of 5 below 25, of
    /// 10 below 100, of 50 below 250 and of 100 from there on (the product saturates at the
    /// 64-bit range).
    [[nodiscard]] static std::int64_t Round(std::int64_t value, std::int64_t percent);

private:
    Shop::Catalog::ShopLotPtr shopLot;
    std::int32_t prizePercent = 100;
    ItemOrBonusPtr mainItemOrBonus;
    ItemOrBonusPack itemOrBonuses;
    ItemOrBonusPtr prize;
};

}  // namespace Varko::CascadeOffers
