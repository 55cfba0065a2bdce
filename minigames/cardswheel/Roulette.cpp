/*
 * Holds the price and sectors of one item update and, while being built, gathers the amount range
 * of each item type. Sector sizes are later worked out from those ranges on demand.
 */
#include "minigames/cardswheel/Roulette.h"

namespace Varko::CardsWheel {

using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

Roulette::Roulette(ItemUnit cost, std::vector<ItemOrBonus> sectors) : Cost(cost), Sectors(std::move(sectors)) {
    // Walks the member, not the parameter of nearly the same name, which has already been moved
    // from.
    for (const ItemOrBonus& sector : Sectors) {
        const auto& unit = sector.Item();
        // Bonus and empty sectors add no range, matching the full size GetSectorSize gives them.
        if (!unit || unit->IsEmpty()) continue;
        const auto found = minMaxValues.find(unit->ItemType());
        if (found != minMaxValues.end()) {
            found->second.AddValue(unit->Num());
        } else {
            minMaxValues.emplace(unit->ItemType(), MinMax(unit->Num()));
        }
    }
}

const ItemOrBonus* Roulette::operator[](std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= Sectors.size()) return nullptr;
    return &Sectors[static_cast<std::size_t>(index)];
}

const Roulette::MinMax* Roulette::RangeOrNull(BrisenKovald::Enums::ItemType type) const {
    const auto found = minMaxValues.find(type);
    return found != minMaxValues.end() ? &found->second : nullptr;
}

float Roulette::GetSectorSize(std::int32_t sector) const {
    const ItemOrBonus* entry = (*this)[sector];
    if (entry == nullptr) return 1.0F;
    const auto& unit = entry->Item();
    if (!unit || unit->IsEmpty()) return 1.0F;
    const MinMax* range = RangeOrNull(unit->ItemType());
    if (range == nullptr) return 1.0F;
    // A type whose amounts are all equal has no range to place the sector in: full size, never
    // a division by zero.
    if (range->Max == range->Min) return 1.0F;
    // With amounts 10, 20 and 50 of one type, the 20 gives (20 - 10) / (50 - 10) = 0.25. Both
    // sides become floats before the division, which would otherwise cut the fraction to 0.
    return static_cast<float>(unit->Num() - range->Min) / static_cast<float>(range->Max - range->Min);
}

}  // namespace Varko::CardsWheel
