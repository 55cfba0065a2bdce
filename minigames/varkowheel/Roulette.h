#pragma once
// One roulette of the prize wheel's chain: its sectors in configuration order.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "server/items/ItemOrBonus.h"

namespace Varko::VarkoWheel::Client {

/// The sectors of one roulette; the position is the sector id. Read-only once made.
class Roulette final {
public:
    Roulette() = default;
    explicit Roulette(std::vector<BrisenKovald::Server::ItemOrBonus> sectors, std::int32_t factor = 0)
        : Sectors(std::move(sectors)), Factor(factor) {}

    /// No sectors, factor 0.
    static const Roulette EMPTY;

    [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(Sectors.size()); }
    /// The sector at `index`; none outside the list (negative included).
    [[nodiscard]] const BrisenKovald::Server::ItemOrBonus* operator[](std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= Sectors.size()) return nullptr;
        return &Sectors[static_cast<std::size_t>(index)];
    }

    std::vector<BrisenKovald::Server::ItemOrBonus> Sectors;
    std::int32_t Factor = 0;
};

}  // namespace Varko::VarkoWheel::Client
