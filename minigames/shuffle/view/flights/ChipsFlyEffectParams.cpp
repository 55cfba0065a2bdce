/*
 * Works out how many chips of each kind are drawn and how long their whole flight lasts.
 */
#include "minigames/shuffle/view/flights/ChipsFlyEffectParams.h"

#include <algorithm>

#include "minigames/shuffle/ChipsConversionInfo.h"

namespace Varko::Shuffle::View {

// A negative maximum counts as 0, which keeps the bounds of clamp in order.
std::int32_t ChipsFlyEffectParams::Capped(std::int32_t count) const { return std::clamp(count, 0, std::max(maxChipsCount, 0)); }

float ChipsFlyEffectParams::Duration(std::int32_t bet1, std::int32_t bet2, std::int32_t bet3) const {
    // With the defaults, bets of 7, 2 and 0 give 1 + 0.2 × (5 + 2 + 0) = 2.4 s.
    return flyDuration + emitInterval * static_cast<float>(Capped(bet1) + Capped(bet2) + Capped(bet3));
}

float ChipsFlyEffectParams::Duration(const ChipsConversionInfo& info) const {
    return Duration(info.GetChipsCountByIndex(0), info.GetChipsCountByIndex(1), info.GetChipsCountByIndex(2));
}

}  // namespace Varko::Shuffle::View
