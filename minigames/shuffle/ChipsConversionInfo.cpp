/*
 * Reads the three chip counts by index or as a capped copy. Each kind is capped on its own: counts
 * 5, 2 and 9 with a maximum of 4 give 4, 2 and 4, and the stored counts stay unchanged.
 */
#include "minigames/shuffle/ChipsConversionInfo.h"

#include <algorithm>

#include "engine/Log.h"

namespace Varko::Shuffle {

std::int32_t ChipsConversionInfo::GetChipsCountByIndex(int index) const {
    switch (index) {
        case 0: return convertedChip1Count;
        case 1: return convertedChip2Count;
        case 2: return convertedChip3Count;
        default: break;
    }
    Engine::Log::ErrorF("[ChipsConversionInfo][GetChipsCountByIndex] Unexpected index value {0}", index);
    return 0;
}

std::array<std::int32_t, 3> ChipsConversionInfo::GetChips(std::int32_t maxCount) const {
    return {std::min(convertedChip1Count, maxCount), std::min(convertedChip2Count, maxCount),
            std::min(convertedChip3Count, maxCount)};
}

}  // namespace Varko::Shuffle
