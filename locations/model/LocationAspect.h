#pragma once
// The client's mirror of one location item.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemRewardCache.h"
#include "server/items/ItemUnitCache.h"
#include "server/items/ValueCache.h"

namespace Varko::Client {
class AspectTime;
}

namespace Varko::Locations {

/// One location of the player's chain: its state (from the descriptor flags the server picks for
/// the item's state), its build progress, its defence reward with the upgrades of its period,
/// reward and bonus slots, and the price of a shield on it. The values read from named numbers
/// are kept in six caches, all dropped at the start of every update. Actions are item actions on
/// the location; none is guarded, the server decides. Main thread only.
class LocationAspect final : public Client::AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(LocationAspect, fieldLocation)

    LocationAspect();

    // State ---------------------------------------------------------------------------------------
    /// Also the index of the location's name in the shared configuration.
    [[nodiscard]] std::int32_t LocationId() const;
    [[nodiscard]] bool Locked() const;
    /// A reward waits: the start bonus of a newly unlocked location or a defence reward.
    [[nodiscard]] bool Gift() const;
    /// Damaged: needs a repair.
    [[nodiscard]] bool NeedFix() const;
    /// Every building of the location is built.
    [[nodiscard]] bool Completed() const;
    /// Completed at least once.
    [[nodiscard]] bool WasCompleted() const;
    [[nodiscard]] bool CanEnter() const { return !Locked() || Gift(); }
    [[nodiscard]] bool StartBonus() const { return Locked() && Gift(); }
    [[nodiscard]] bool DefendedBonus() const { return !Locked() && Gift(); }

    // Build progress --------------------------------------------------------------------------------
    /// Percent; 100 when the item says nothing.
    [[nodiscard]] std::int32_t CurrentProgressPercents() const;
    [[nodiscard]] bool HasProgressReward() const;
    /// The thresholds of the progress rewards still ahead, up to the first absent or negative one.
    [[nodiscard]] const std::vector<std::int32_t>& ProgressPercents();

    // Defence ---------------------------------------------------------------------------------------
    /// A new game-clock time ending at the next defence reward.
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> GiftTimeTo() const;
    [[nodiscard]] BrisenKovald::Server::ItemUnit LocationShieldActivationCost() const;
    [[nodiscard]] std::int32_t LocationShieldPeriodSeconds() const;
    [[nodiscard]] std::int32_t DefencePeriodGrade() const;
    /// Milliseconds between two defence rewards.
    [[nodiscard]] std::int64_t DefencePeriod() const;
    /// The period after the next upgrade (ms); −1 when there is none.
    [[nodiscard]] std::int64_t DefencePeriodNext() const;
    [[nodiscard]] bool HasNextDefencePeriodUpgrade() const { return DefencePeriodNext() != -1; }
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& DefencePeriodUpgradeCost();
    [[nodiscard]] std::int32_t DefenceRewardGrade() const;
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& DefenceReward();
    /// Empty when there is no further upgrade.
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& DefenceRewardNext();
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& DefenceRewardUpgradeCost();
    [[nodiscard]] std::int32_t DefenceBonusesNum() const;
    [[nodiscard]] std::int32_t DefenceBonusesNumMax() const;
    /// Milliseconds one watched advert takes off the wait for the defence reward.
    [[nodiscard]] std::int64_t SkipPeriod() const;
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& DefenceBonusUnlockCost();

    // Actions ---------------------------------------------------------------------------------------
    /// The waiting reward: start bonus, defence reward or build-progress reward.
    void CollectReward();
    /// With a repair tool.
    void FastRepair();
    void ActivateLocationShield();
    /// An advert was watched to shorten the wait for the defence reward.
    void WatchAd();
    void ResetNewCards();
    /// The next defence period, reward or bonus slot.
    void Upgrade(BrisenKovald::Enums::LocationUpgrades kind);

    /// Drops the caches and logs the location's line before the actor hears of it.
    void OnUpdate() override;

private:
    BrisenKovald::Server::ItemUnitCache periodCost{"periodCostType", "periodCostNum"};
    BrisenKovald::Server::ItemRewardCache reward{"reward"};
    BrisenKovald::Server::ItemRewardCache rewardNext{"rewardNext"};
    BrisenKovald::Server::ItemUnitCache rewardCost{"rewardCostType", "rewardCostNum"};
    BrisenKovald::Server::ItemUnitCache bonusCost{"bonusCostType", "bonusCostNum"};
    BrisenKovald::Server::ValueCache<std::vector<std::int32_t>> progressPercents;
};

}  // namespace Varko::Locations
