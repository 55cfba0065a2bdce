#pragma once
// The client mirror of one invited friend in the friends pyramid.

#include <cstdint>
#include <string>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnitCache.h"
#include "server/items/RewardCache.h"

namespace Varko::Pyramid {

/// One friend who joined through the player's invitation: the friend's tier, the bonus waiting to
/// be collected and the invite rewards waiting to be claimed. The server decides all of them; the
/// three actions only ask it. The bonus and the rewards are decoded on first use after an update.
class PyramidFriendAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(PyramidFriendAspect, pyramidFriend)

public:
    /// "PyramidFriendAspect_" + the item id, set when the aspect is created: the name of the
    /// friend's last-seen stamp in the timestamps registry.
    [[nodiscard]] const std::string& TimestampId() const { return timestampId; }

    /// The friend's user id (`num3`).
    [[nodiscard]] std::int64_t UserId() const;
    /// The friend's last-seen instant (`num4`); 0 or less when none.
    [[nodiscard]] std::int64_t LastSeen() const;
    /// The friend has slapped the player (the item's bit).
    [[nodiscard]] bool SlapFromFriend() const;
    /// The friend plays actively (descriptor flag "active").
    [[nodiscard]] bool Active() const;
    /// "level", 1 when absent.
    [[nodiscard]] std::int32_t Level() const;
    /// The friend's tier in the pyramid ("subLevel", 0 when absent).
    [[nodiscard]] std::int32_t SubLevel() const;
    /// The bonus waiting to be collected ("rewardType", "rewardNum"); empty when none.
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& Bonus() const;
    /// The invite rewards waiting to be claimed (`nums`, unpacked).
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Rewards() const;

    /// Slaps an inactive friend.
    void SlapFriend();
    /// Collects the friend's bonus.
    void CollectBonus();
    /// Claims the friend's invite rewards.
    void ClaimInviteReward();

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::string timestampId;
    // Decoded lazily from a const read-out: the caches are the aspect's own bookkeeping.
    mutable BrisenKovald::Server::ItemUnitCache bonus{"rewardType", "rewardNum"};
    mutable BrisenKovald::Server::RewardCache rewards;
};

}  // namespace Varko::Pyramid
