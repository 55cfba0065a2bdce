/*
 * Turns a placement into its network name by using the enum value as an index, so the table must
 * keep the enumeration's order: 4 gives "RaidResult", while 9 gives "9".
 */
#include "services/ads/RewardVideoPlacement.h"

namespace Varko::Ads {

std::string ToString(RewardVideoPlacement placement) {
    static const char* const names[] = {"VarkoWheel",    "AdvEnergy",   "AdvCoins",
                                        "AttackResult",  "RaidResult",  "CollectResult",
                                        "LocationRewardSpeedup", "CardsWheel", "JackpotSpins"};
    const auto index = static_cast<std::int32_t>(placement);
    if (index >= 0 && index < static_cast<std::int32_t>(std::size(names))) return names[index];
    return std::to_string(index);
}

}  // namespace Varko::Ads
