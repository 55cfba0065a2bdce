#pragma once
// Coins or diamonds the server turned into chips.

#include <array>
#include <cstdint>

namespace Varko::Shuffle {

struct ChipsConversionInfo {
    /// Coins or diamonds spent.
    std::int64_t convertedCurrency = 0;
    std::int32_t convertedChip1Count = 0;
    std::int32_t convertedChip2Count = 0;
    std::int32_t convertedChip3Count = 0;

    /// The chips of kind 0, 1 or 2; another index is logged and gives 0.
    [[nodiscard]] std::int32_t GetChipsCountByIndex(int index) const;
    /// The three counts, each at most `maxCount`.
    [[nodiscard]] std::array<std::int32_t, 3> GetChips(std::int32_t maxCount) const;
};

}  // namespace Varko::Shuffle
