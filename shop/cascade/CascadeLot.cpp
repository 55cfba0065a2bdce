/*
 * Turns a catalogue lot into shared, immutable rewards scaled by a factor, and works out the
 * step's share of the final prize. Lists are replaced and not edited, so a holder of an older list
 * keeps it unchanged.
 */
#include "shop/cascade/CascadeLot.h"

#include <limits>

#include "shop/catalog/TagInteger.h"

namespace Varko::CascadeOffers {

using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

CascadeLot::CascadeLot(Shop::Catalog::ShopLotPtr lot, double factor) : shopLot(std::move(lot)) {
    auto others = std::make_shared<std::vector<ItemOrBonusPtr>>();
    if (shopLot) {
        prizePercent = Shop::Catalog::ReadTagInteger(shopLot->TagValue("PrizePercent")).value_or(100);
        mainItemOrBonus = std::make_shared<const ItemOrBonus>(shopLot->GetContentWithFactor(0, factor));
        const int count = static_cast<int>(shopLot->ItemOrBonuses().size());
        for (int index = 1; index < count; ++index) {
            others->push_back(std::make_shared<const ItemOrBonus>(shopLot->GetContentWithFactor(index, factor)));
        }
    } else {
        // Without a lot the main entry is the empty reward and the list is empty but not null, so
        // the other methods can dereference the list unchecked.
        mainItemOrBonus = std::make_shared<const ItemOrBonus>(ItemOrBonus::EMPTY);
    }
    itemOrBonuses = std::move(others);
}

void CascadeLot::RemoveAt(std::size_t index) {
    if (index >= itemOrBonuses->size()) return;
    // Works on a copy: views compare lists by pointer and would miss a change made in place.
    auto others = std::make_shared<std::vector<ItemOrBonusPtr>>(*itemOrBonuses);
    others->erase(others->begin() + static_cast<std::ptrdiff_t>(index));
    itemOrBonuses = std::move(others);
}

// Computed from the full prize each time, so repeated calls do not compound. A prize of 300 at 25
// percent gives 7500 in `Round`, hence 70.
void CascadeLot::UpdatePrize(const ItemOrBonusPtr& finalPrize) {
    if (finalPrize && finalPrize->IsItem()) {
        const ItemUnit& item = *finalPrize->Item();
        prize = std::make_shared<const ItemOrBonus>(
            ItemUnit::FromCount(item.ItemType(), item.TypeSubIndex(), Round(item.Num(), prizePercent)), std::nullopt);
    } else {
        prize = finalPrize;
    }
}

std::int64_t CascadeLot::Round(std::int64_t value, std::int64_t percent) {
    std::int64_t v = 0;
    if (__builtin_mul_overflow(value, percent, &v)) {
        // An overflowing product is clamped to the end of the range that matches its sign.
        v = (value < 0) != (percent < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    // `v` is in hundredths, so 500 means 5. Dividing before multiplying drops the remainder: 37 at
    // 50 percent is 1850, and 1850 / 500 * 5 gives 15. Negative products end in this first branch
    // and are cut toward zero, -250 to -2.
    if (v < 500) return v / 100;
    if (v < 2500) return v / 500 * 5;
    if (v < 10000) return v / 1000 * 10;
    if (v < 25000) return v / 5000 * 50;
    return v / 10000 * 100;
}

}  // namespace Varko::CascadeOffers
