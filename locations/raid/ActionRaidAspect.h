#pragma once
// The client's mirror of the raid minigame's item.

#include <cstdint>
#include <string>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemUnitCache.h"
#include "server/items/ValueCache.h"

namespace Varko::Locations {

/// Reads the raid item: target and bank, its flags (active, waiting for start, claimable), the
/// keys used, the loot and the advert-bonus ladder; sends the raid's actions. Main thread only.
class ActionRaidAspect final : public Client::AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(ActionRaidAspect, actionRaid)
    static constexpr std::int32_t SAFES = 4;
    static constexpr std::int32_t ATTEMPTS = 3;

    ActionRaidAspect();

    [[nodiscard]] std::int64_t TargetId() const;
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& Bank();
    [[nodiscard]] bool Active() const;
    [[nodiscard]] bool ReadyToClaim() const;
    [[nodiscard]] bool WaitStart() const;
    [[nodiscard]] std::int32_t OpenedNum() const;
    [[nodiscard]] std::int32_t SafesNum() const { return SAFES; }
    [[nodiscard]] std::int32_t AttemptsMax() const { return ATTEMPTS; }
    [[nodiscard]] std::int32_t AttemptsNum() const { return ATTEMPTS - OpenedNum(); }
    [[nodiscard]] std::int32_t UsedPositions() const;
    [[nodiscard]] bool UsedPremium() const;
    [[nodiscard]] std::int32_t Stolen() const;
    [[nodiscard]] std::int32_t Bet() const;
    [[nodiscard]] std::int32_t ChainFactor() const;
    [[nodiscard]] std::int32_t AdvBonusIdx() const;
    [[nodiscard]] BrisenKovald::Server::ItemUnit AdvSkipCost() const;
    [[nodiscard]] bool HasAdvBonus() const;
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& BaseReward();
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& BaseRewardBase();
    [[nodiscard]] std::vector<std::int32_t> Bonuses() const;

    void Select(std::int32_t index);
    /// The next raid target: a friend (game id and social id) or nobody (0 and "").
    void SetupFriend(const std::string& socialId, std::int64_t gameId);
    void CollectReward();
    void ConfirmAdvWasShown();
    void BuySkipAds();

    void OnUpdate() override;

private:
    BrisenKovald::Server::ValueCache<BrisenKovald::Server::ItemUnit> bank;
    BrisenKovald::Server::ItemUnitCache baseReward{"baseRewardType", "baseRewardCount"};
    BrisenKovald::Server::ItemUnitCache baseRewardBase{"baseRewardType", "baseRewardBase"};
};

}  // namespace Varko::Locations
