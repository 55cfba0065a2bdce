/*
 * Converts placements to names and back through one table indexed by the enum's value, so both
 * must keep the same order. For example, 4 gives "Raid" and 11 gives "11", while parsing accepts
 * "Raid" but returns nothing for "raid" or "11".
 */
#include "services/ads/InterstitialPlacement.h"

#include <iterator>

namespace Varko::Ads {

namespace {
constexpr const char* kNames[] = {"None",      "ContextOffer", "ConversionOffer",    "Attack",
                                  "Raid",      "Collect",      "VarkoBox",           "Challenge",
                                  "ChallengeAutoSpins", "ChallengeStopAutoSpins", "BanditLeave"};
}

std::string ToString(InterstitialPlacement placement) {
    const auto index = static_cast<std::int32_t>(placement);
    if (index >= 0 && index < static_cast<std::int32_t>(std::size(kNames))) return kNames[index];
    return std::to_string(index);
}

std::optional<InterstitialPlacement> TryParseInterstitialPlacement(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (name == kNames[i]) return static_cast<InterstitialPlacement>(i);
    }
    return std::nullopt;
}

}  // namespace Varko::Ads
