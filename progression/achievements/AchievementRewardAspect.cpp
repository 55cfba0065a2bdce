/*
 * Reads a waiting reward straight from the aspect's item and keeps the looked-up reward in a cache
 * that lasts until the next update.
 */
#include "progression/achievements/AchievementRewardAspect.h"

namespace Varko::Achievements {

void AchievementRewardAspect::OnUpdate() {
    // Emptied first, so a Reward() call made during the base update cannot get the earlier cached
    // value.
    rewardCache.Invalidate();
    AspectBase::OnUpdate();
}

std::int64_t AchievementRewardAspect::FinishPoints() const { return Item().GetLong("finish", 0); }
const BrisenKovald::Server::ItemOrBonus& AchievementRewardAspect::Reward() { return rewardCache.Get(Item()); }
BrisenKovald::Enums::AchievementId AchievementRewardAspect::AchievementId() const {
    return static_cast<BrisenKovald::Enums::AchievementId>(Item().Num1());
}
std::int32_t AchievementRewardAspect::Level() const { return Item().Num2(); }
void AchievementRewardAspect::Collect() { ApplyAction(BrisenKovald::Enums::ActionChoice::Collect); }

}  // namespace Varko::Achievements
