#pragma once
// The raid minigame's controller: the actor of the one raid item.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/features/IActionTargets.h"
#include "engine/Event.h"
#include "locations/attack/MinigameAction.h"
#include "locations/field/FieldItemPawnDesc.h"
#include "locations/raid/ActionRaidAspect.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Locations {

/// Decides from the item's flags when a raid begins (queuing the navigation to the raid screen at
/// a quiet moment) or is cancelled, keeps the target and the ladder, takes the target's buildings
/// from `RaidInfo` (half transparent), and turns 9, 10 and 11 into events and journal notices. A
/// finish without loot (count 0 or less) cancels the raid effects and raises `EvOnRaidEmpty`, so
/// the screen can end without a result window.
///
/// Made once by the game context (row 38); registers its actor, message and notification
/// handlers in its constructor. Main thread only.
class ActionRaid final : public MinigameAction<ActionRaidAspect>, public Features::IActionRaid {
public:
    static constexpr const char* EFFECT_TAG = "Varko/FX/RaidBanditEffect";
    static constexpr const char* AVATAR_EFFECT_TAG = "Varko/FX/RaidAvatarEffect";
    /// Proposes the next raid target to the server through the aspect (the friends service).
    using NextTargetSetup = std::function<void(ActionRaidAspect&)>;

    /// All outlive the controller.
    ActionRaid(Core::Counters& counters, Client::ServerClient& client, Services::IUserInfoDirectory& users,
               NextTargetSetup setupNextRaidTarget, Core::ActionQueue& actionQueue, Features::IMinigameNavigation& navigation,
               Features::IJournalNotices& journal);

    Engine::Event<> EvUpdated;
    Engine::Event<const std::optional<BrisenKovald::Server::ItemOrBonus>&> EvOnMoveResult;
    Engine::Event<const BrisenKovald::Server::ItemUnit&, std::int32_t, const std::vector<std::int32_t>&> EvOnRaidFinished;
    /// The raid ended without loot.
    Engine::Event<> EvOnRaidEmpty;

    std::shared_ptr<Services::IUserInfo> TargetOrNull;
    std::vector<std::int32_t> Bonuses;
    BrisenKovald::Server::ItemUnit Reward = BrisenKovald::Server::ItemUnit::EMPTY;
    std::int32_t LocationIdValue = 0;
    std::vector<FieldItemPawnDesc> FieldItems;

    [[nodiscard]] std::int32_t LocationId() const override { return LocationIdValue; }
    [[nodiscard]] bool HasTarget() const override { return TargetOrNull != nullptr; }
    [[nodiscard]] Engine::Event<>& UpdatedEvent() override { return EvUpdated; }
    [[nodiscard]] std::int64_t TargetId() const override;
    [[nodiscard]] std::int64_t Bank() const override;
    [[nodiscard]] bool Active() const;
    [[nodiscard]] bool ReadyToClaim() const;
    [[nodiscard]] bool WaitStart() const;
    [[nodiscard]] std::int32_t OpenedNum() const;
    [[nodiscard]] std::int32_t SafesNum() const;
    [[nodiscard]] std::int32_t AttemptsMax() const;
    [[nodiscard]] std::int32_t AttemptsNum() const;
    [[nodiscard]] std::int32_t UsedPositions() const;
    [[nodiscard]] std::int32_t Stolen() const;
    [[nodiscard]] std::int32_t Bet() const;
    [[nodiscard]] std::int32_t BonusIndex() const;
    [[nodiscard]] bool HasNextAdvBonus() const;
    [[nodiscard]] std::int64_t BaseRewardCount() const { return Reward.Num(); }
    [[nodiscard]] bool IsUsedPosition(std::int32_t index) const;

    void OpenSafe(std::int32_t index);

    using Client::ActorBase<ActionRaidAspect>::OnCreate;
    using Client::ActorBase<ActionRaidAspect>::OnUpdate;
    using Client::ActorBase<ActionRaidAspect>::OnRemove;
    void OnCreate(ActionRaidAspect* created) override;
    void OnUpdate(ActionRaidAspect* updated) override;
    void OnRemove(ActionRaidAspect* removed) override;

private:
    void OnServerMessage(const google::protobuf::Message& message) override;
    void HandleNotification(BrisenKovald::Enums::NotificationType type,
                            const ::com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) override;
    void BeginRaid();
    void CancelRaid();

    NextTargetSetup setupNextRaidTarget;
    bool justCreated = false;
    bool wasActive = false;
    bool wasWaitingForStart = false;
};

}  // namespace Varko::Locations
