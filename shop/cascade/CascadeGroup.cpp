/*
 * Keeps a purchase's chain of lots behind bounds-checked access and splits the final prize off the
 * last lot.
 */
#include "shop/cascade/CascadeGroup.h"

namespace Varko::CascadeOffers {

CascadeGroup::CascadeGroup(Shop::Catalog::ShopLotPtr lot, double factor) : shopLot(std::move(lot)), shopLotFactor(factor) {}

std::string CascadeGroup::Id() const { return shopLot ? shopLot->InternalId() : std::string(); }

CascadeLot* CascadeGroup::GetLotOrNull(int index) const { return GetLotPtr(index).get(); }

const std::shared_ptr<CascadeLot>& CascadeGroup::GetLotPtr(int index) const {
    // Gives the returned reference something lasting to bind to when the index is out of range.
    static const std::shared_ptr<CascadeLot> none;
    if (index < 0 || index >= Count()) return none;
    return lots[static_cast<std::size_t>(index)];
}

// Call it once the chain is filled with non-null lots; each further call takes one more entry.
void CascadeGroup::UpdatePrize() {
    if (!lots.empty()) {
        CascadeLot& last = *lots.back();
        const auto& others = *last.ItemOrBonuses();
        if (!others.empty()) {
            // Copied before `RemoveAt`, which swaps in a new list and can free the one `others`
            // refers to.
            finalPrize = others.back();
            last.RemoveAt(others.size() - 1);
        }
    }
    for (const auto& lot : lots) lot->UpdatePrize(finalPrize);
}

}  // namespace Varko::CascadeOffers
