/*
 * Reads the reward from the item's first number through a cache, which each update empties, and
 * sends the collect action.
 */
#include "services/ads/AdvRewardAspects.h"

#include "engine/Log.h"
#include "server/items/Item.h"
#include "server/protocol/Enums.h"

namespace Varko::Ads {

AdvRewardAspectBase::AdvRewardAspectBase(std::string logPrefix)
    : logPrefix(std::move(logPrefix)),
      reward([](const BrisenKovald::Server::Item& item) { return BrisenKovald::Server::ItemOrBonus::Unpack(item.Num1()); }) {}

const BrisenKovald::Server::ItemOrBonus& AdvRewardAspectBase::Reward() { return reward.Get(Item()); }

void AdvRewardAspectBase::CollectReward() { ApplyAction(BrisenKovald::Enums::ActionChoice::Collect); }

void AdvRewardAspectBase::OnUpdate() {
    // Invalidation comes first, because the log line below calls Reward() and would otherwise
    // print the value cached before the update.
    reward.Invalidate();
    Engine::Log::InfoF(logPrefix + " Reward={0}", Reward().ToString());
    AspectBase::OnUpdate();
}

}  // namespace Varko::Ads
