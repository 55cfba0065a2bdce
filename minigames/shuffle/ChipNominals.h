#pragma once
// The credits per chip of the duel's three chip kinds.

#include <cstdint>

namespace Varko::Shuffle {

struct ChipNominals {
    std::int32_t chip1Nominal = 0;
    std::int32_t chip2Nominal = 0;
    std::int32_t chip3Nominal = 0;

    /// The nominal of kind 0, 1 or 2; another index is logged and gives 0.
    [[nodiscard]] std::int32_t GetNominalByIndex(int index) const;
    /// Credits of the given chips.
    [[nodiscard]] std::int64_t Credits(std::int64_t chip1, std::int64_t chip2, std::int64_t chip3) const {
        return chip1 * chip1Nominal + chip2 * chip2Nominal + chip3 * chip3Nominal;
    }
};

}  // namespace Varko::Shuffle
