#pragma once
// The client's mirror of the attack minigame's item.

#include <cstdint>
#include <string>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemUnitCache.h"

namespace Varko::Locations {

/// Reads the attack item: target, shots, reward and the advert-bonus ladder; sends the minigame's
/// actions on it. Main thread only.
class ActionAttackAspect final : public Client::AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(ActionAttackAspect, actionAttack)

    [[nodiscard]] std::int64_t TargetId() const;
    [[nodiscard]] std::int64_t RandomTargetId() const;
    [[nodiscard]] bool FriendTarget() const;
    [[nodiscard]] std::int32_t Seed() const;
    [[nodiscard]] std::int32_t Bet() const;
    [[nodiscard]] std::int32_t ShotsAvailable() const;
    [[nodiscard]] std::int32_t ShotsFired() const;
    [[nodiscard]] std::int32_t ChainFactor() const;
    [[nodiscard]] std::int32_t AdvBonusIdx() const;
    [[nodiscard]] BrisenKovald::Server::ItemUnit AdvSkipCost() const;
    [[nodiscard]] bool HasAdvBonus() const;
    [[nodiscard]] bool UsedPremium() const;
    [[nodiscard]] bool Active() const;
    [[nodiscard]] bool ReadyToClaim() const;
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& BaseReward();
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& BaseRewardBase();
    /// The percent of each ladder step ("advBonusInPercent{0}" until a negative value).
    [[nodiscard]] std::vector<std::int32_t> Bonuses() const;

    void Select(std::int32_t index);
    void ChangeFriendTarget();
    void RevertRandomTarget();
    void SelectFriend(const std::string& socialId, std::int64_t gameId);
    void CollectReward();
    void ConfirmAdvWasShown();
    void BuySkipAds();

    void OnUpdate() override;

private:
    BrisenKovald::Server::ItemUnitCache baseReward{"baseRewardType", "baseRewardCount"};
    BrisenKovald::Server::ItemUnitCache baseRewardBase{"baseRewardType", "baseRewardBase"};
};

/// The ladder's percents of a minigame item.
[[nodiscard]] std::vector<std::int32_t> ReadAdvBonuses(const BrisenKovald::Server::Item& item);

}  // namespace Varko::Locations
