#pragma once
// The rewarded-video placements; a member's name is the placement name on the advert network.

#include <cstdint>
#include <string>

namespace Varko::Ads {

enum class RewardVideoPlacement : std::int32_t {
    VarkoWheel = 0,
    AdvEnergy = 1,
    AdvCoins = 2,
    AttackResult = 3,
    RaidResult = 4,
    CollectResult = 5,
    LocationRewardSpeedup = 6,
    CardsWheel = 7,
    JackpotSpins = 8,
};

/// The member name; a number outside the enumeration as its digits.
[[nodiscard]] std::string ToString(RewardVideoPlacement placement);

}  // namespace Varko::Ads
