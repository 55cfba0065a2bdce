#pragma once
// The server's standing offers of a reward for a watched advert: coins and energy.

#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ValueCache.h"

namespace Varko::Ads {

/// The reward is the item's first number, a packed item or bonus; the offer exists exactly while
/// the server gives the player the item.
class AdvRewardAspectBase : public Client::AspectBase {
public:
    [[nodiscard]] const BrisenKovald::Server::ItemOrBonus& Reward();
    /// The item action `Collect` on the item.
    void CollectReward();
    void OnUpdate() override;

protected:
    /// "[AdvCoinsAspect]" or "[AdvEnergyAspect]".
    explicit AdvRewardAspectBase(std::string logPrefix);

private:
    std::string logPrefix;
    BrisenKovald::Server::ValueCache<BrisenKovald::Server::ItemOrBonus> reward;
};

class AdvCoinsAspect final : public AdvRewardAspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(AdvCoinsAspect, advCoins)
    AdvCoinsAspect() : AdvRewardAspectBase("[AdvCoinsAspect]") {}
};

class AdvEnergyAspect final : public AdvRewardAspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(AdvEnergyAspect, advEnergy)
    AdvEnergyAspect() : AdvRewardAspectBase("[AdvEnergyAspect]") {}
};

}  // namespace Varko::Ads
