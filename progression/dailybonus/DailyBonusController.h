#pragma once
// The model of the daily bonus: the item, the reward tables and the reward notification.

#include <cstdint>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "progression/dailybonus/DailyBonusAspect.h"
#include "progression/dailybonus/DailyBonusRewards.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace com::brisenkovald::game::protocol::MsgConfig {
class SharedConfig;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Tutorial {
class HintManager;
}

namespace Varko::DailyBonus {

/// Mirrors the one daily bonus item, keeps the chain's day rewards and the track's chests from
/// every shared configuration (each replaces the last), sends the claim and raises
/// `EvRewardReceived` with what the server's reward notification says was paid. The screen may be
/// offered while a reward is due and the hint "hintDailyBonus" is not active.
///
/// Made once by the game context (just before the daily quest); registers its actor, one
/// notification handler and one shared-configuration handler. Main thread only.
class DailyBonusController final : public Client::ActorBase<DailyBonusAspect> {
public:
    static constexpr const char* HintKey = "hintDailyBonus";

    DailyBonusController(Client::ServerClient& client, Tutorial::HintManager& hintManager);
    DailyBonusController(const DailyBonusController&) = delete;
    DailyBonusController& operator=(const DailyBonusController&) = delete;

    /// On restart: empties both reward tables (the next shared configuration fills them).
    void Reset();

    [[nodiscard]] DailyBonusAspect* AspectOrNull() const { return aspect; }
    // The held item's values; false or 0 while none is held.
    [[nodiscard]] bool HasRewardToClaim() const;
    [[nodiscard]] std::int32_t RegularRewardProgress() const;
    [[nodiscard]] std::int32_t ExtraRewardProgress() const;

    [[nodiscard]] const std::vector<DailyBonusRegularReward>& RegularRewards() const { return regularRewards; }
    [[nodiscard]] const std::vector<DailyBonusExtraReward>& ExtraRewards() const { return extraRewards; }

    /// The held item's claim; nothing without an item.
    void ClaimReward();
    [[nodiscard]] bool CanShowDailyBonusScreen() const;

    /// Only the reward notification is read: `arg1` regular and `arg2` extra rewards from
    /// `args`, regular first. Counts beyond the entries present, or negative, stop at the end.
    void HandleNotification(BrisenKovald::Enums::NotificationType type,
                            const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify);
    void HandleSharedConfig(const com::brisenkovald::game::protocol::MsgConfig::SharedConfig& config);

    using ActorBase<DailyBonusAspect>::OnCreate;
    using ActorBase<DailyBonusAspect>::OnUpdate;
    using ActorBase<DailyBonusAspect>::OnRemove;
    void OnCreate(DailyBonusAspect* created) override;
    void OnUpdate(DailyBonusAspect* updated) override;
    void OnRemove(DailyBonusAspect* removed) override;

    /// After each update of the held item.
    Engine::Event<> EvUpdated;
    /// With what a claim paid.
    Engine::Event<const DailyBonusRewards&> EvRewardReceived;

private:
    DailyBonusAspect* aspect = nullptr;
    std::vector<DailyBonusRegularReward> regularRewards;
    std::vector<DailyBonusExtraReward> extraRewards;
    Tutorial::HintManager& hintManager;
};

}  // namespace Varko::DailyBonus
