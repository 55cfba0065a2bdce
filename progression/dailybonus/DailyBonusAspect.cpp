/*
 * Reads each value from the underlying item on every call and caches nothing, so results follow
 * the item; claiming sends the item's `Activate` action.
 */
#include "progression/dailybonus/DailyBonusAspect.h"

#include "server/items/Item.h"

namespace Varko::DailyBonus {

std::int32_t DailyBonusAspect::ChainIndex() const { return Item().GetNum("chainIndex", 0); }
std::int32_t DailyBonusAspect::ExtraRewardProgress() const { return Item().GetNum("extraRewardProgress", 0); }
bool DailyBonusAspect::HasRewardToClaim() const { return Item().DescBool("claim"); }
void DailyBonusAspect::ClaimReward() { ApplyAction(BrisenKovald::Enums::ActionChoice::Activate); }

}  // namespace Varko::DailyBonus
