#pragma once
// One stage of a jackpot type: its gold-bar limit and its wheel.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "server/items/ItemOrBonus.h"

namespace Varko::Jackpot {

/// A read-only list of the wheel's sectors in order (a sector number is an index), with the gold
/// bars at which the stage is reached. Built from the shared configuration; immutable.
class JackpotRoulette final {
public:
    using Sector = BrisenKovald::Server::ItemOrBonus;

    JackpotRoulette(std::int32_t limit, std::vector<Sector> sectors) : Limit(limit), Sectors(std::move(sectors)) {}

    /// The sector at an index; null for a negative index or one not below `Count`.
    [[nodiscard]] const Sector* operator[](std::int64_t index) const;
    [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(Sectors.size()); }
    [[nodiscard]] auto begin() const { return Sectors.begin(); }
    [[nodiscard]] auto end() const { return Sectors.end(); }

    /// The best energy sector (the first of the largest) scaled by `rollsMax` spins; `EMPTY`
    /// when no sector is energy.
    [[nodiscard]] Sector GetMaxReward(std::int32_t rollsMax) const;

    const std::int32_t Limit;
    const std::vector<Sector> Sectors;
};

}  // namespace Varko::Jackpot
