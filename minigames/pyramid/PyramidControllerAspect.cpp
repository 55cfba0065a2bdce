/*
 * Reads the pyramid's rewards and intro flag from its item, unpacking the base reward on each call
 * but caching the invite rewards between updates.
 */
#include "minigames/pyramid/PyramidControllerAspect.h"

#include "server/items/Item.h"

namespace Varko::Pyramid {

using BrisenKovald::Server::ItemOrBonus;

ItemOrBonus PyramidControllerAspect::BaseReward() const { return ItemOrBonus::Unpack(Item().Num2()); }

const std::vector<ItemOrBonus>& PyramidControllerAspect::Rewards() const {
    return inviteRewardCache.Rewards(Item().GetNums(), 0, 0);
}

bool PyramidControllerAspect::ShowIntro() const { return Item().Bit(); }

void PyramidControllerAspect::OnUpdate() {
    // Cleared first, so that readers reached from the base update get the new `nums`.
    inviteRewardCache.Invalidate();
    AspectBase::OnUpdate();
}

}  // namespace Varko::Pyramid
