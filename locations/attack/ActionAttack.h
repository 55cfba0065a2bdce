#pragma once
// The attack minigame's controller: the actor of the one attack item.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/features/IActionTargets.h"
#include "engine/Event.h"
#include "locations/attack/ActionAttackAspect.h"
#include "locations/attack/AttackResult.h"
#include "locations/attack/MinigameAction.h"
#include "locations/field/FieldItemPawnDesc.h"

namespace Varko::Locations {

/// Keeps a local copy of the attack (target, bet, field, reward and ladder), takes the target's
/// buildings from `AttackInfo`, each shot's outcome from notification 13 (handed to the screens
/// with the item update of the same batch), turns 14 into a journal notice and queues the
/// navigation to the attack screen at a quiet moment. An `AttackInfo` while no attack item is
/// held, or a notification 13 shorter than its layout, is logged and ignored.
///
/// Made once by the game context (row 39); registers its actor, message and notification
/// handlers in its constructor. Main thread only.
class ActionAttack final : public MinigameAction<ActionAttackAspect>, public Features::IActionAttack {
public:
    static constexpr const char* EFFECT_TAG = "Varko/FX/AttackBanditEffect";

    /// All outlive the controller.
    ActionAttack(Core::Counters& counters, Client::ServerClient& client, Services::IUserInfoDirectory& users,
                 Core::ActionQueue& actionQueue, Features::IMinigameNavigation& navigation, Features::IJournalNotices& journal);

    // The local copy -----------------------------------------------------------------------------------
    bool Active = false;
    std::int64_t TargetId = 0;
    std::shared_ptr<Services::IUserInfo> Target;
    std::int64_t RandomTargetId = 0;
    std::int32_t Bet = 0;
    std::int32_t Seed = 0;
    std::int32_t LocationIdValue = 0;
    std::vector<FieldItemPawnDesc> FieldItems;
    bool ReadyToClaim = false;
    bool HasNextAdvBonus = false;
    BrisenKovald::Server::ItemUnit Reward = BrisenKovald::Server::ItemUnit::EMPTY;
    std::vector<std::int32_t> Bonuses;
    std::int32_t BonusIndex = 0;
    FieldItemPosition AttackedPosition;
    AttackResult LastResult;

    Engine::Event<> Changed;
    Engine::Event<> Started;
    Engine::Event<const AttackResult&, const BrisenKovald::Server::ItemUnit&, const std::vector<std::int32_t>&> ResultRecieved;
    Engine::Event<> Ended;
    Engine::Event<> Canceled;

    [[nodiscard]] std::int32_t LocationId() const override { return LocationIdValue; }
    [[nodiscard]] std::int32_t ShotsAvailable() const;
    [[nodiscard]] std::int32_t ShotsFired() const;
    [[nodiscard]] bool FriendTarget() const;

    // Actions ---------------------------------------------------------------------------------------------
    void Attack(FieldItemPosition position);
    void SelectRandomTarget();
    void SelectFriend(const std::string& socialId, std::int64_t gameId);

    using Client::ActorBase<ActionAttackAspect>::OnCreate;
    using Client::ActorBase<ActionAttackAspect>::OnUpdate;
    using Client::ActorBase<ActionAttackAspect>::OnRemove;
    void OnCreate(ActionAttackAspect* created) override;
    void OnUpdate(ActionAttackAspect* updated) override;
    void OnRemove(ActionAttackAspect* removed) override;

private:
    void OnServerMessage(const google::protobuf::Message& message) override;
    void HandleNotification(BrisenKovald::Enums::NotificationType type,
                            const ::com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) override;
    void StartAttack();
    void EndAttack();
    void CancelAttack();

    bool targetSwitchPending = false;
    bool attackResultPending = false;
    std::int32_t pendingAttackLocationId = 0;
    std::vector<FieldItemPawnDesc> pendingAttackFieldItems;
    std::optional<AttackResult> pendingAttackResultOrNull;
};

}  // namespace Varko::Locations
