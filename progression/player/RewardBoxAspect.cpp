/*
 * Derives a reward box's style and reward list from its item; the list is cached until the next
 * update.
 */
#include "progression/player/RewardBoxAspect.h"

#include "server/items/Item.h"

namespace Varko::Player {

std::string RewardBoxAspect::Style() const {
    if (!Item().Name().empty()) return Item().Name();
    return Item().DescResourceOrNull("style").value_or(std::string());
}

const std::vector<BrisenKovald::Server::ItemOrBonus>& RewardBoxAspect::Rewards() {
    return cache.Rewards(Item().GetNums(), 0, 0);
}

void RewardBoxAspect::Claim() { ApplyAction(BrisenKovald::Enums::ActionChoice::Collect); }

void RewardBoxAspect::OnUpdate() {
    // Cleared before the base update, so Rewards cannot return the old list during it.
    cache.Invalidate();
    AspectBase::OnUpdate();
}

}  // namespace Varko::Player
