/*
 * Plays the server's side of one attack from a handful of fields: the shots fired, the coins
 * earned, the ladder step and the building levels. AddItems and SendMessages show the starting
 * state, Answer changes it one action at a time, and AddAttack turns it back into an item for the
 * client. Once the reward is collected, the feature switches itself off and leaves further actions
 * to others.
 */
#include "tools/devserver/DevAttack.h"

#include <iterator>
#include <string>

#include "core/items.pb.h"
#include "engine/Log.h"
#include "game/action_shared.pb.h"
#include "peers/items/StateFlags.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRaid.h"
#include "tools/devserver/DevRecords.h"

namespace Varko::DevServer {

namespace {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Peers::StateFlags;

constexpr std::int32_t kCoinsPerShot = 30;  // thousands
constexpr auto kCoins = static_cast<std::int32_t>(ItemType::coins);
constexpr std::int32_t kSuccess = 0;
constexpr std::int32_t kShield = 1;


}  // namespace

// Builds the item afresh from the fields on each call, so Answer must change them before it calls
// this. The claim flag turns on with the third shot.
void DevAttack::AddAttack(MsgItems::ItemList& list) const {
    MsgItems::Item& item = Records::AddItem(list, AttackItemId, ItemType::actionAttack);
    item.set_state(StateFlags{.claim = Finished(), .active = true}.State());
    item.set_num3(TargetUserId);
    Records::NamedInt(item, "bet", 2);
    Records::NamedInt(item, "shots", Shots);
    Records::NamedInt(item, "shotsFired", fired);
    DevRaid::AddRewardAndLadder(item, earned, ladderIndex, Finished());
}

void DevAttack::AddItems(MsgItems::ItemList& list) const {
    if (enabled) AddAttack(list);
}

void DevAttack::SendMessages(const std::function<void(const google::protobuf::Message&)>& send) const {
    if (!enabled) return;
    com::brisenkovald::game::protocol::MsgActionShared::AttackInfo info;
    info.mutable_location()->set_id(0);
    // The array index goes out as the building's position, and Answer reads the same index back
    // from arg1 of a shot.
    for (std::size_t slot = 0; slot < levels.size(); ++slot) {
        auto* building = info.mutable_location()->add_item();
        building->set_position(static_cast<std::int32_t>(slot));
        building->set_level(levels[slot]);
        building->set_decoration(1);
    }
    send(info);
}

// False means the action is not for this feature and nothing was changed; past this check each
// path returns true.
bool DevAttack::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer) {
    if (!enabled || action.item() != AttackItemId) return false;
    const auto choice = static_cast<ActionChoice>(action.choice());
    if (choice == ActionChoice::Activate && !Finished()) {
        const std::int32_t slot = action.arg1();
        const bool known = slot >= 0 && slot < static_cast<std::int32_t>(levels.size());
        ++fired;
        // Compared after the increment: shots 1 and 2 can hit, shot 3 meets the shield, so earned
        // ends at 60 at most.
        const bool shielded = fired == Shots;
        auto& result = *answer.add_notifies();
        result.set_notification_type(static_cast<std::int32_t>(NotificationType::ActionAttackResult));
        result.set_arg1(shielded ? kShield : kSuccess);
        result.set_arg2(slot);
        result.set_item(kCoins);
        // The slot is checked before it is used as an index. Slot 0 starts at level 1, so a first
        // hit pays 30 and a second one there pays nothing, yet still uses up a shot.
        if (known && !shielded && levels[static_cast<std::size_t>(slot)] > 0) {
            --levels[static_cast<std::size_t>(slot)];
            result.set_arg3(kCoinsPerShot);
            result.set_flag1(true);
            earned += kCoinsPerShot;
        }
        // Read after the hit, so this is the level that remains; an unknown slot reports 0.
        result.add_args(known ? levels[static_cast<std::size_t>(slot)] : 0);
        result.add_args(1);
        Engine::Log::InfoF("[DevServer] [Attack] shot {0} of {1} at slot {2}", fired, Shots, slot);
        AddAttack(answer);
        return true;
    }
    // The bound lets the index rise as far as the number of ladder steps and no further; later
    // requests fall through to the unchanged item below.
    if ((choice == ActionChoice::Default || choice == ActionChoice::BuyAndActivate) && Finished() &&
        ladderIndex < static_cast<std::int32_t>(std::size(DevRaid::Ladder))) {
        ++ladderIndex;
        Engine::Log::InfoF("[DevServer] [Attack] ladder step {0}", ladderIndex);
        AddAttack(answer);
        return true;
    }
    if (choice == ActionChoice::Collect && Finished()) {
        answer.add_deleted(AttackItemId);
        enabled = false;
        Engine::Log::Info("[DevServer] [Attack] collected");
        return true;
    }
    // Another target or a friend as the target: the same field stays.
    Engine::Log::InfoF("[DevServer] [Attack] action {0}: the target stays", action.choice());
    AddAttack(answer);
    return true;
}

}  // namespace Varko::DevServer
