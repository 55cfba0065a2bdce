#pragma once
// The cards wheel's sectors as the window draws them, with each item type's amount range.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace Varko::CardsWheel {

/// A copy of the wheel item's sectors and spin price at one update; the position is the sector
/// id. Apart from the prize wheel's roulette of the same name.
class Roulette final {
public:
    /// The smallest and largest amount of one item type among the sectors.
    struct MinMax {
        explicit MinMax(std::int64_t value) : Min(value), Max(value) {}
        void AddValue(std::int64_t value) {
            if (value < Min) Min = value;
            if (value > Max) Max = value;
        }
        std::int64_t Min;
        std::int64_t Max;
    };

    Roulette(BrisenKovald::Server::ItemUnit cost, std::vector<BrisenKovald::Server::ItemOrBonus> sectors);

    [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(Sectors.size()); }
    /// The sector at `index`; none for a negative index or one at or past `Count`.
    [[nodiscard]] const BrisenKovald::Server::ItemOrBonus* operator[](std::int32_t index) const;
    /// The range of an item type (sub-index ignored); none when no sector holds that type.
    [[nodiscard]] const MinMax* RangeOrNull(BrisenKovald::Enums::ItemType type) const;
    /// The icon scale share of a sector in [0, 1]: 0 for its type's smallest amount, 1 for the
    /// largest; 1 for a missing, bonus or empty sector and for a type whose amounts are all equal.
    [[nodiscard]] float GetSectorSize(std::int32_t sector) const;

    BrisenKovald::Server::ItemUnit Cost;
    std::vector<BrisenKovald::Server::ItemOrBonus> Sectors;

private:
    std::map<BrisenKovald::Enums::ItemType, MinMax> minMaxValues;
};

}  // namespace Varko::CardsWheel
