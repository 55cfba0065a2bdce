#pragma once
// The reward the server offers for linking the account.

#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemUnit.h"
#include "server/items/ItemUnitListCache.h"

namespace Varko::Player {

/// Up to five units in the named values "rewardType0"…"rewardType4" and "rewardNum0"…"rewardNum4";
/// claimable while the descriptor flag "active" holds.
class LinkRewardAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(LinkRewardAspect, linkReward)

public:
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemUnit>& Rewards();
    [[nodiscard]] bool CanClaim() const;
    void Claim();
    void OnUpdate() override;

    BrisenKovald::Server::ItemUnitListCache rewards{"rewardType", "rewardNum"};
};

}  // namespace Varko::Player
