#pragma once
// A box of rewards waiting for the player.

#include <string>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/RewardCache.h"

namespace Varko::Player {

/// Its rewards are every entry of the item's packed-number list.
class RewardBoxAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(RewardBoxAspect, rewardBox)

public:
    /// The item's name, or the descriptor resource "style" when the name is empty.
    [[nodiscard]] std::string Style() const;
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Rewards();
    void Claim();
    void OnUpdate() override;

    BrisenKovald::Server::RewardCache cache;
};

}  // namespace Varko::Player
