/*
 * Drives the raid on the client, from the server's raid item to the minigame. Each update of the
 * item refreshes the public state and is compared with the flags of the previous update to start
 * or cancel the raid; starting hands over to the minigame launch, cancelling removes its effects.
 * Separate server messages fill in the target location and its field. Notifications become events
 * for a move's result, an empty raid and the finish, or a journal entry for damage.
 */
#include "locations/raid/ActionRaid.h"

#include <google/protobuf/message.h>

#include "core/client/ServerClient.h"
#include "core/counters/CounterQuery.h"
#include "core/features/IJournalNotices.h"
#include "core/features/IMinigameNavigation.h"
#include "engine/Log.h"
#include "game/action_shared.pb.h"
#include "locations/attack/MinigameLaunch.h"
#include "server/protocol/NotificationReaders.h"
#include "services/friends/IUserInfoDirectory.h"

namespace Varko::Locations {

namespace Enums = BrisenKovald::Enums;
namespace Notifications = BrisenKovald::Protocol::Notifications;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Core::CounterCompareOp;
using Core::CounterID;

ActionRaid::ActionRaid(Core::Counters& counters, Client::ServerClient& client, Services::IUserInfoDirectory& users,
                       NextTargetSetup setupNextRaidTarget, Core::ActionQueue& actionQueue,
                       Features::IMinigameNavigation& navigation, Features::IJournalNotices& journal)
    : MinigameAction(counters, client, users, actionQueue, navigation, journal), setupNextRaidTarget(std::move(setupNextRaidTarget)) {}

// Without a raid item these getters read as 0 or false, except `Bet`, which reads as 1.
std::int64_t ActionRaid::TargetId() const { return aspect != nullptr ? aspect->TargetId() : 0; }
std::int64_t ActionRaid::Bank() const { return aspect != nullptr ? aspect->Bank().Num() : 0; }
bool ActionRaid::Active() const { return aspect != nullptr && aspect->Active(); }
bool ActionRaid::ReadyToClaim() const { return aspect != nullptr && aspect->ReadyToClaim(); }
bool ActionRaid::WaitStart() const { return aspect != nullptr && aspect->WaitStart(); }
std::int32_t ActionRaid::OpenedNum() const { return aspect != nullptr ? aspect->OpenedNum() : 0; }
std::int32_t ActionRaid::SafesNum() const { return aspect != nullptr ? aspect->SafesNum() : 0; }
std::int32_t ActionRaid::AttemptsMax() const { return aspect != nullptr ? aspect->AttemptsMax() : 0; }
std::int32_t ActionRaid::AttemptsNum() const { return aspect != nullptr ? aspect->AttemptsNum() : 0; }
std::int32_t ActionRaid::UsedPositions() const { return aspect != nullptr ? aspect->UsedPositions() : 0; }
std::int32_t ActionRaid::Stolen() const { return aspect != nullptr ? aspect->Stolen() : 0; }
std::int32_t ActionRaid::Bet() const { return aspect != nullptr ? aspect->Bet() : 1; }
std::int32_t ActionRaid::BonusIndex() const { return aspect != nullptr ? aspect->AdvBonusIdx() : 0; }
bool ActionRaid::HasNextAdvBonus() const { return aspect != nullptr && aspect->HasAdvBonus(); }

// The used positions are a bit mask, bit 0 for index 0: a mask of 5 (binary 101) marks 0 and 2.
// Indexes outside 0 to 31 are refused first, since shifting a 32-bit value by 32 or more is
// undefined.
bool ActionRaid::IsUsedPosition(std::int32_t index) const {
    if (index < 0 || index > 31) return false;
    return (static_cast<std::uint32_t>(UsedPositions()) >> static_cast<std::uint32_t>(index) & 1U) != 0;
}

void ActionRaid::OpenSafe(std::int32_t index) {
    if (aspect != nullptr) aspect->Select(index);
}

// Only notes the item; the start is decided in `OnUpdate`, where `justCreated` lets an item that
// arrives already active begin a raid.
void ActionRaid::OnCreate(ActionRaidAspect* created) {
    aspect = created;
    justCreated = true;
}

void ActionRaid::OnUpdate(ActionRaidAspect* /*updated*/) {
    requestGuard = false;
    Bonuses = aspect != nullptr ? aspect->Bonuses() : std::vector<std::int32_t>{};
    Reward = aspect != nullptr ? aspect->BaseReward() : ItemUnit::EMPTY;
    const std::int64_t id = TargetId();
    // The lookup and the setup hook run when the target changes or none is held yet, not at each
    // update; an id of 0 means no target.
    if (id != 0 && (!TargetOrNull || TargetOrNull->Id() != id)) {
        TargetOrNull = users.GetUserInfo(id);
        if (aspect != nullptr && setupNextRaidTarget) setupNextRaidTarget(*aspect);
    } else if (id == 0) {
        TargetOrNull.reset();
    }
    const bool active = Active();
    const bool waiting = WaitStart();
    const bool claimable = ReadyToClaim();
    // Example: an item that was waiting and is now active and no longer waiting begins the raid;
    // the next update with the same flags does nothing, because `wasActive` is set by then. One
    // that was waiting and is now neither waiting, active nor claimable cancels. A raid that turns
    // claimable without having been seen active also begins.
    if ((justCreated && active) || ((!wasActive || wasWaitingForStart) && !waiting && active) || (!wasActive && claimable)) {
        BeginRaid();
    } else if (wasWaitingForStart && !waiting && !active) {
        CancelRaid();
    }
    // Stored only after the comparison above, which needs the previous update's values; the event
    // comes last, so listeners see the new state.
    justCreated = false;
    wasActive = active;
    wasWaitingForStart = waiting;
    EvUpdated.Invoke();
}

void ActionRaid::OnRemove(ActionRaidAspect* removed) {
    // The removal of an older item must not wipe the state of the one that replaced it.
    if (removed != aspect) return;
    aspect = nullptr;
    TargetOrNull.reset();
    LocationIdValue = 0;
    FieldItems.clear();
    // The next raid item starts from its own flags, not from the removed one's.
    wasActive = false;
    wasWaitingForStart = false;
}

void ActionRaid::BeginRaid() {
    Engine::Log::Info("[ActionRaid] [BeginRaid] Raid started");
    // Holds only when all four counters are below 1: no minigame, navigation task, important
    // animation or pop-up is counted as active.
    const Core::CounterQuery quiet{{CounterID::NumActiveMinigames, CounterCompareOp::Less, 1},
                                   {CounterID::NumNavigationTasks, CounterCompareOp::Less, 1},
                                   {CounterID::NumImportantAnimations, CounterCompareOp::Less, 1},
                                   {CounterID::NumActivePopUps, CounterCompareOp::Less, 1}};
    LaunchMinigame(actionQueue, counters, navigation, quiet, alive, {EFFECT_TAG, AVATAR_EFFECT_TAG},
                   [](Features::IMinigameNavigation& nav) { return nav.NavigateToRaid(); });
}

void ActionRaid::CancelRaid() {
    Engine::Log::Info("[ActionRaid] [CancelRaid] Raid canceled");
    DestroyMinigameEffects(actionQueue, {EFFECT_TAG, AVATAR_EFFECT_TAG});
}

void ActionRaid::OnServerMessage(const google::protobuf::Message& message) {
    const auto* info = dynamic_cast<const com::brisenkovald::game::protocol::MsgActionShared::RaidInfo*>(&message);
    if (info == nullptr) return;
    LocationIdValue = info->location().id();
    FieldItems = TargetField(info->location(), true);
}

void ActionRaid::HandleNotification(Enums::NotificationType type, const Client::ServerClient::ItemNotify& notify) {
    // Every notification is logged (the raid's trace of what the server sent during it); only the
    // raid's own are read.
    Engine::Log::Info("ActionRaid.HandleNotification: " + Enums::ToString(type));
    if (type != Enums::NotificationType::ActionRaidResult && type != Enums::NotificationType::ActionRaidFinish &&
        type != Enums::NotificationType::ActionRaidDamage) {
        return;
    }
    switch (type) {
        case Enums::NotificationType::ActionRaidResult: {
            const auto read = Notifications::ActionRaidResultNotify::Read(notify);
            std::optional<ItemOrBonus> outcome;
            // The event goes out even when this stays empty, so listeners also hear of a move that
            // brought no reward.
            if (read.HasReward()) outcome = ItemOrBonus(ItemUnit::FromPackedType(read.reward.packedType, read.reward.count), std::nullopt);
            EvOnMoveResult.Invoke(outcome);
            break;
        }
        case Enums::NotificationType::ActionRaidFinish: {
            const auto read = Notifications::ActionRaidFinishNotify::Read(notify);
            if (read.IsCancelled()) {
                // Nothing was stolen: the effects go as for a cancel and the screen ends on its own.
                CancelRaid();
                EvOnRaidEmpty.Invoke();
                break;
            }
            // The bonuses come from the item as it stands now; once it is removed, listeners get
            // an empty list.
            EvOnRaidFinished.Invoke(ItemUnit::FromPackedType(read.reward.packedType, read.reward.count), read.bet,
                                    aspect != nullptr ? aspect->Bonuses() : std::vector<std::int32_t>{});
            break;
        }
        // Only the damage type reaches this branch, because of the check above; a type added there
        // needs its own case, or it would be read as damage.
        default: {
            const auto read = Notifications::ActionRaidDamageNotify::Read(notify);
            journal.ShowJournalNotification(read.raiderUserId, 0, ItemUnit::FromPackedType(read.stolen.packedType, read.stolen.count));
            break;
        }
    }
}

}  // namespace Varko::Locations
