/*
 * Gives range-checked access to a wheel's sectors and works out the top energy prize for a number
 * of spins.
 */
#include "slot/jackpot/JackpotRoulette.h"

namespace Varko::Jackpot {

using BrisenKovald::Server::ItemOrBonus;

const ItemOrBonus* JackpotRoulette::operator[](std::int64_t index) const {
    if (index < 0 || index >= static_cast<std::int64_t>(Sectors.size())) return nullptr;
    return &Sectors[static_cast<std::size_t>(index)];
}

ItemOrBonus JackpotRoulette::GetMaxReward(std::int32_t rollsMax) const {
    const ItemOrBonus* best = nullptr;
    for (const ItemOrBonus& sector : Sectors) {
        if (sector.IsBonus() || !sector.Item() || sector.ItemType() != BrisenKovald::Enums::ItemType::energy) continue;
        // The strict comparison keeps the earlier of two equal sectors.
        if (best == nullptr || sector.ItemCount() > best->ItemCount()) best = &sector;
    }
    if (best == nullptr) return ItemOrBonus::EMPTY;
    // With a largest energy sector of 50 and 3 spins the result is 150 energy.
    return ItemOrBonus(best->Item()->WithFactor(static_cast<double>(rollsMax)), std::nullopt);
}

}  // namespace Varko::Jackpot
