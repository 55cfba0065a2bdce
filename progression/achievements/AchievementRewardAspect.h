/*
 * Presents an item of the `achievementReward` class through the same interface a row uses for an
 * achievement, so the row can draw either one with the same code.
 */
#pragma once

#include <cstdint>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "progression/achievements/IAchievement.h"
#include "server/items/ItemOrBonusCache.h"
#include "server/protocol/Enums.h"

namespace Varko::Achievements {

/// A level reached and not claimed yet: a waiting reward shows a full bar.
class AchievementRewardAspect final : public Client::AspectBase, public IAchievement {
    VARKO_ASPECT_ITEM_CLASS(AchievementRewardAspect, achievementReward)

public:
    AchievementRewardAspect() : rewardCache("reward") {}

    void OnUpdate() override;

    // Reports the goal as the progress, so the ratio is 1 for any non-zero finish: a finish of 50
    // reads 50/50.
    [[nodiscard]] std::int64_t Points() const override { return FinishPoints(); }
    [[nodiscard]] std::int64_t FinishPoints() const override;
    [[nodiscard]] const BrisenKovald::Server::ItemOrBonus& Reward() override;
    [[nodiscard]] BrisenKovald::Enums::AchievementId AchievementId() const;
    [[nodiscard]] std::int32_t Level() const;
    /// Claims the reward.
    void Collect();

private:
    BrisenKovald::Server::ItemOrBonusCache rewardCache;
};

}  // namespace Varko::Achievements
