#pragma once

#include <cstdint>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"

namespace Varko::DailyBonus {

/// The daily bonus item: the current day of the chain, the extra track and whether a reward is
/// due today.
class DailyBonusAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(DailyBonusAspect, dailyBonus)

public:
    /// The current day of the regular chain, from 0; the days before it are claimed.
    [[nodiscard]] std::int32_t ChainIndex() const;
    /// Days counted on the extra-reward track.
    [[nodiscard]] std::int32_t ExtraRewardProgress() const;
    [[nodiscard]] bool HasRewardToClaim() const;
    /// Claims today's reward.
    void ClaimReward();
};

}  // namespace Varko::DailyBonus
