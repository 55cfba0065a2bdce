/*
 * Reads the achievement's values from its server item on each call; only the reward is kept in a
 * cache, which each update empties.
 */
#include "progression/achievements/AchievementAspect.h"

namespace Varko::Achievements {

void AchievementAspect::OnUpdate() {
    // Emptied before the base update, so code run by that update cannot be handed the reward
    // cached for the earlier state.
    rewardCache.Invalidate();
    AspectBase::OnUpdate();
}

std::int64_t AchievementAspect::Points() const { return Item().GetLong("points", 0); }
std::int64_t AchievementAspect::FinishPoints() const { return Item().GetLong("finishPoints", 0); }
const BrisenKovald::Server::ItemOrBonus& AchievementAspect::Reward() { return rewardCache.Get(Item()); }
std::int32_t AchievementAspect::Level() const { return Item().GetNum("level", 0); }
BrisenKovald::Enums::AchievementId AchievementAspect::AchievementId() const {
    return static_cast<BrisenKovald::Enums::AchievementId>(Item().GetNum("id", 0));
}
std::int32_t AchievementAspect::Priority() const { return Item().DescInt("visualOrder"); }

}  // namespace Varko::Achievements
