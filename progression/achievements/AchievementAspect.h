#pragma once

#include <cstdint>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "progression/achievements/IAchievement.h"
#include "server/items/ItemOrBonusCache.h"
#include "server/protocol/Enums.h"

namespace Varko::Achievements {

/// One achievement: its kind, current level (may be negative), the points towards the level and
/// the points that finish it, its display order and the level's reward.
class AchievementAspect final : public Client::AspectBase, public IAchievement {
    VARKO_ASPECT_ITEM_CLASS(AchievementAspect, achievement)

public:
    AchievementAspect() : rewardCache("reward") {}

    void OnUpdate() override;

    [[nodiscard]] std::int64_t Points() const override;
    [[nodiscard]] std::int64_t FinishPoints() const override;
    [[nodiscard]] const BrisenKovald::Server::ItemOrBonus& Reward() override;
    [[nodiscard]] std::int32_t Level() const;
    [[nodiscard]] BrisenKovald::Enums::AchievementId AchievementId() const;
    /// Smaller first.
    [[nodiscard]] std::int32_t Priority() const;

private:
    BrisenKovald::Server::ItemOrBonusCache rewardCache;
};

}  // namespace Varko::Achievements
