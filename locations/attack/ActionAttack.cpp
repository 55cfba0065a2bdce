/*
 * Runs the attack minigame from two server sources: the attack item (`aspect`) supplies target,
 * bet and rewards, and an AttackInfo message supplies the location and its field. OnCreate has to
 * come first; the message then starts the attack and copies both sources into the public state. A
 * shot's result is parked by HandleNotification and published by an OnUpdate that finds the same
 * target still active. Otherwise OnUpdate marks a target switch, and the next AttackInfo starts
 * again. OnRemove finishes with either Ended or Canceled.
 */
#include "locations/attack/ActionAttack.h"

#include <google/protobuf/message.h>

#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/counters/Counters.h"
#include "core/features/IJournalNotices.h"
#include "core/features/IMinigameNavigation.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "game/action_shared.pb.h"
#include "locations/attack/MinigameLaunch.h"
#include "server/protocol/NotificationReaders.h"
#include "services/friends/IUserInfoDirectory.h"

namespace Varko::Locations {

namespace Enums = BrisenKovald::Enums;
namespace Notifications = BrisenKovald::Protocol::Notifications;
using BrisenKovald::Server::ItemUnit;
using Core::CounterCompareOp;
using Core::CounterID;


ActionAttack::ActionAttack(Core::Counters& counters, Client::ServerClient& client, Services::IUserInfoDirectory& users,
                           Core::ActionQueue& actionQueue, Features::IMinigameNavigation& navigation,
                           Features::IJournalNotices& journal)
    : MinigameAction(counters, client, users, actionQueue, navigation, journal) {}

// These three getters read the live item, not the copies made in StartAttack, and fall back to 0
// or false without one.
std::int32_t ActionAttack::ShotsAvailable() const { return aspect != nullptr ? aspect->ShotsAvailable() : 0; }
std::int32_t ActionAttack::ShotsFired() const { return aspect != nullptr ? aspect->ShotsFired() : 0; }
bool ActionAttack::FriendTarget() const { return aspect != nullptr && aspect->FriendTarget(); }

// Actions ---------------------------------------------------------------------------------------------

void ActionAttack::Attack(FieldItemPosition position) {
    AttackedPosition = position;
    // Positions count from 1 and the item's selection from 0, so position 3 selects 2.
    if (aspect != nullptr) aspect->Select(position.value - 1);
}

// The item has separate calls for the two kinds of target, so its current kind decides which one
// is sent.
void ActionAttack::SelectRandomTarget() {
    if (aspect == nullptr) return;
    if (aspect->FriendTarget()) {
        aspect->ChangeFriendTarget();
    } else {
        aspect->RevertRandomTarget();
    }
}

void ActionAttack::SelectFriend(const std::string& socialId, std::int64_t gameId) {
    if (aspect != nullptr) aspect->SelectFriend(socialId, gameId);
}

// Item and messages -------------------------------------------------------------------------------------

void ActionAttack::OnCreate(ActionAttackAspect* created) {
    // One item at a time: a second one is ignored until OnRemove has cleared the first. The resets
    // below keep a previous attack's parked field or result out of the new one.
    if (aspect != nullptr) return;
    aspect = created;
    Engine::Log::Info("[ActionAttack] [OnCreate] Attack pending");
    targetSwitchPending = false;
    pendingAttackLocationId = 0;
    pendingAttackFieldItems.clear();
    attackResultPending = false;
    pendingAttackResultOrNull.reset();
}

void ActionAttack::OnServerMessage(const google::protobuf::Message& message) {
    const auto* info = dynamic_cast<const com::brisenkovald::game::protocol::MsgActionShared::AttackInfo*>(&message);
    if (info == nullptr) return;
    // StartAttack reads the item without a null check and relies on this one.
    if (aspect == nullptr) {
        Engine::Log::Error("[ActionAttack] [OnServerMessage] AttackInfo without an attack item");
        return;
    }
    pendingAttackLocationId = info->location().id();
    // The field is kept as a pending copy; later results change this copy first, and FieldItems
    // follows when they are published.
    pendingAttackFieldItems = TargetField(info->location(), false);
    StartAttack();
}

void ActionAttack::StartAttack() {
    // Active covers an AttackInfo that arrives before any update has reported the switch;
    // targetSwitchPending covers the opposite order, where OnUpdate has already cleared Active.
    const bool switching = targetSwitchPending || Active;
    targetSwitchPending = false;
    if (switching) {
        Engine::Log::InfoF("[ActionAttack] [StartAttack] New target: {0}", aspect->TargetId());
    } else {
        Engine::Log::InfoF("[ActionAttack] [StartAttack] Attack started, target: {0}", aspect->TargetId());
    }
    Active = true;
    TargetId = aspect->TargetId();
    Target = users.GetUserInfo(TargetId);
    RandomTargetId = aspect->RandomTargetId();
    Bet = aspect->Bet();
    Seed = aspect->Seed();
    LocationIdValue = pendingAttackLocationId;
    FieldItems = pendingAttackFieldItems;
    ReadyToClaim = aspect->ReadyToClaim();
    HasNextAdvBonus = aspect->HasAdvBonus();
    Reward = aspect->BaseReward();
    BonusIndex = aspect->AdvBonusIdx();
    Bonuses = aspect->Bonuses();
    // Forgets the position picked on the previous target.
    AttackedPosition = FieldItemPosition{};

    // A switch tolerates one active minigame, the attack being replaced; a new attack requires 0.
    // The other three counters must be 0 in both cases.
    const Core::CounterQuery quiet{{CounterID::NumActiveMinigames, CounterCompareOp::LessOrEqual, switching ? 1 : 0},
                                   {CounterID::NumNavigationTasks, CounterCompareOp::LessOrEqual, 0},
                                   {CounterID::NumImportantAnimations, CounterCompareOp::LessOrEqual, 0},
                                   {CounterID::NumActivePopUps, CounterCompareOp::LessOrEqual, 0}};
    // `switching` is inverted into newAttack, so a new attack is pushed on the content stack while
    // a switch replaces the previous attack's screen.
    LaunchMinigame(actionQueue, counters, navigation, quiet, alive, {EFFECT_TAG},
                   [newAttack = !switching](Features::IMinigameNavigation& nav) { return nav.NavigateToAttack(newAttack); });
    Changed.Invoke();
    Started.Invoke();
}

void ActionAttack::OnUpdate(ActionAttackAspect* updated) {
    if (updated != aspect || aspect == nullptr) return;
    // Released before the Active check, so an update that arrives between two targets also frees
    // the guard.
    requestGuard = false;
    if (!Active) return;
    if (aspect->TargetId() == TargetId && aspect->Active()) {
        ReadyToClaim = aspect->ReadyToClaim();
        HasNextAdvBonus = aspect->HasAdvBonus();
        Reward = aspect->BaseReward();
        BonusIndex = aspect->AdvBonusIdx();
        Bonuses = aspect->Bonuses();
        const bool taken = attackResultPending;
        // The flag is cleared before any listener runs. Changed comes first, so that
        // ResultRecieved listeners already find the updated field, reward and bonuses.
        if (taken) {
            attackResultPending = false;
            LastResult = pendingAttackResultOrNull.value_or(AttackResult{});
            FieldItems = pendingAttackFieldItems;
        }
        Changed.Invoke();
        if (taken) ResultRecieved.Invoke(LastResult, Reward, Bonuses);
        return;
    }
    Engine::Log::InfoF("[ActionAttack] [OnUpdate] Switching target: {0} --> {1}", TargetId, aspect->TargetId());
    // Reached when the target differs or the item is no longer active. With Active false, further
    // updates stop at the check above until StartAttack, which uses this flag to recognise the
    // switch.
    targetSwitchPending = true;
    Active = false;
    Changed.Invoke();
}

void ActionAttack::HandleNotification(Enums::NotificationType type, const Client::ServerClient::ItemNotify& notify) {
    // Damage done by another player goes straight to the journal and leaves the state of this
    // attack alone.
    if (type == Enums::NotificationType::ActionAttackDamage) {
        const auto damage = Notifications::ActionAttackDamageNotify::Read(notify);
        journal.ShowJournalNotification(damage.attackerUserId, damage.shotResult, std::nullopt);
        return;
    }
    if (type != Enums::NotificationType::ActionAttackResult) return;
    // Without the new level and decorations nothing can be drawn: such a result is not taken.
    if (notify.args_size() < 2) {
        Engine::Log::ErrorF("[ActionAttack] Result without its building's state ({0} values)", notify.args_size());
        return;
    }
    const auto read = Notifications::ActionAttackResultNotify::Read(notify);
    AttackResult result;
    result.shotResult = static_cast<AttackShotResult>(read.shotResult);
    result.position = FieldItemPosition::FromIndex(read.buildingIndex);
    result.reward = ItemUnit::FromPackedType(read.reward.packedType, read.reward.count);
    result.newLevel = read.newLevel;
    result.newDecorations = FieldItemDecorMask::Generate(read.decoration);
    result.newDamaged = read.damaged;
    if (read.hasSideReward) result.sideRewardOrNull = ItemUnit::FromPackedType(read.sideReward.packedType, read.sideReward.count);
    Engine::Log::InfoF("[ActionAttack] Result {0}. Reward {1}. At position {2}. New level = {3}, newDecorations = {4}, newDamaged = {5}",
                       read.shotResult, result.reward.ToString(), read.buildingIndex, read.newLevel, result.newDecorations.value,
                       read.damaged ? "True" : "False");
    // Only parked here: the reward and bonuses that belong with it are read from the item in
    // OnUpdate, which then publishes everything together.
    attackResultPending = true;
    pendingAttackResultOrNull = result;
    // Patches the one building that was hit. FieldItems keeps the old look until the result is
    // published; if no position matches, the field stays unchanged but the result is still
    // pending.
    for (FieldItemPawnDesc& desc : pendingAttackFieldItems) {
        if (desc.Position != result.position) continue;
        desc.Level = result.newLevel;
        desc.DecorMask = result.newDecorations;
        desc.Damaged = result.newDamaged;
        break;
    }
}

void ActionAttack::OnRemove(ActionAttackAspect* removed) {
    if (removed != aspect || aspect == nullptr) return;
    // Read before the pointer is dropped, because it decides between Ended and Canceled. Listeners
    // of either event then already see the item gone.
    const bool wasActive = aspect->Active();
    aspect = nullptr;
    if (wasActive) {
        EndAttack();
    } else {
        CancelAttack();
    }
}

// The target, field and last reward stay readable for Ended listeners; only the flags are cleared.
void ActionAttack::EndAttack() {
    Engine::Log::Info("[ActionAttack] [EndAttack] Attack ended");
    Active = false;
    ReadyToClaim = false;
    HasNextAdvBonus = false;
    Changed.Invoke();
    Ended.Invoke();
}

void ActionAttack::CancelAttack() {
    Engine::Log::Info("[ActionAttack] [CancelAttack] Attack canceled");
    // Uses the same EFFECT_TAG that StartAttack hands to LaunchMinigame, so a canceled attack
    // takes its own launch effects with it.
    DestroyMinigameEffects(actionQueue, {EFFECT_TAG});
    Changed.Invoke();
    Canceled.Invoke();
}

}  // namespace Varko::Locations
