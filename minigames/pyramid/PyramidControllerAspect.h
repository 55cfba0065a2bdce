#pragma once
// The client mirror of the friends pyramid as a whole: the reward for a registered friend.

#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/RewardCache.h"

namespace Varko::Pyramid {

/// The pyramid's own item: what registering an invited friend pays, the full set of invite
/// rewards and whether the pyramid should be advertised.
class PyramidControllerAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(PyramidControllerAspect, pyramid)

public:
    /// The reward for registering an invited friend (`num2`, unpacked).
    [[nodiscard]] BrisenKovald::Server::ItemOrBonus BaseReward() const;
    /// The full set of invite rewards (`nums`, unpacked).
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Rewards() const;
    /// Offer the pyramid to the player (the item's bit).
    [[nodiscard]] bool ShowIntro() const;

    void OnUpdate() override;

private:
    mutable BrisenKovald::Server::RewardCache inviteRewardCache;
};

}  // namespace Varko::Pyramid
