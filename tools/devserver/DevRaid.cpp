/*
 * Plays out one raid as a small state machine and turns each step into item records for the
 * client. Answer changes the counters, then AddRaid rebuilds the full raid item from them, so the
 * client gets the complete record after a safe or a ladder step. The raid starts with one safe
 * already opened and finishes at the third; then the ladder steps apply, and Activate deletes the
 * item and switches the feature off. The reward and ladder values are written by a static helper
 * that works on any item it is handed.
 */
#include "tools/devserver/DevRaid.h"

#include <iterator>
#include <string>
#include <utility>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "game/action_shared.pb.h"
#include "peers/items/StateFlags.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRecords.h"

namespace Varko::DevServer {

namespace {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Peers::StateFlags;

constexpr std::int32_t kCoinsFound = 40;  // thousands
constexpr std::int32_t kBank = 500;
constexpr auto kCoins = static_cast<std::int32_t>(ItemType::coins);


// The returned entry belongs to the list, so the caller fills in its item and arguments in place.
MsgItems::ItemNotify& Notify(MsgItems::ItemList& list, NotificationType type) {
    auto* notify = list.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(type));
    return *notify;
}

}  // namespace

void DevRaid::Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors) {
    for (const auto& [type, clazz] : {std::pair{ItemType::actionRaid, ItemClass::actionRaid}, std::pair{ItemType::actionAttack, ItemClass::actionAttack}}) {
        auto* desc = &Records::Describe(descriptors, type, clazz);
        StateFlags::Describe(*desc);
    }
}

// Writes the whole current state on each call, so it must run after the counters have changed. The
// record is marked for claiming once finished is set.
void DevRaid::AddRaid(MsgItems::ItemList& list) const {
    MsgItems::Item& item = Records::AddItem(list, RaidItemId, ItemType::actionRaid);
    item.set_state(StateFlags{.claim = finished, .active = true}.State());
    item.set_num1(kBank);
    item.set_num2(opened);
    item.set_num3(TargetUserId);
    Records::NamedInt(item, "used", used);
    Records::NamedInt(item, "bet", 1);
    AddRewardAndLadder(item, stolen, ladderIndex, finished);
}

// The taken count must stay between 0 and the ladder's length, because it indexes the ladder
// directly.
void DevRaid::AddRewardAndLadder(MsgItems::Item& item, std::int32_t base, std::int32_t taken, bool open) {
    Records::NamedInt(item, "baseRewardType", kCoins);
    std::int64_t reward = base;
    // The steps compound, each raising the result of the one before: a base of 40 gives 60, then
    // 120, then 300. The division drops fractions at each step, and the 64-bit type leaves room
    // for the multiplication.
    for (std::int32_t i = 0; i < taken; ++i) reward = reward * (100 + Ladder[i]) / 100;
    Records::NamedInt(item, "baseRewardCount", static_cast<std::int32_t>(reward));
    Records::NamedInt(item, "baseRewardBase", base);
    Records::NamedInt(item, "advBonusIdx", taken);
    // The same packing as Records::Packed: the type above bit 18, the count of 2 diamonds below.
    Records::NamedInt(item, "advSkipCost", (static_cast<std::int32_t>(ItemType::diamonds) << 18) | 2);
    for (std::size_t i = 0; i < std::size(Ladder); ++i) {
        Records::NamedInt(item, ("advBonusInPercent" + std::to_string(i)).c_str(), Ladder[i]);
    }
    // With the last step taken the flag is left out, not sent as false.
    if (open && taken < static_cast<std::int32_t>(std::size(Ladder))) {
        auto* flag = item.add_flag();
        flag->set_id("hasNextAdv");
        flag->set_value(true);
    }
}

void DevRaid::AddItems(MsgItems::ItemList& list) {
    if (enabled) AddRaid(list);
}

void DevRaid::SendMessages(const std::function<void(const google::protobuf::Message&)>& send) const {
    if (!enabled) return;
    com::brisenkovald::game::protocol::MsgActionShared::RaidInfo info;
    info.mutable_location()->set_id(0);
    // Three buildings at positions 0 to 2, with levels 1 to 3.
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        auto* building = info.mutable_location()->add_item();
        building->set_position(slot);
        building->set_level(slot + 1);
        building->set_decoration(1);
    }
    send(info);
}

// Returning false leaves the action unanswered here; that covers a raid switched off, another item
// and a choice that does not fit the current stage.
bool DevRaid::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer) {
    if (!enabled || action.item() != RaidItemId) return false;
    const auto choice = static_cast<ActionChoice>(action.choice());
    if (choice == ActionChoice::Collect && !finished) {
        // One bit marks each opened safe: starting from 1, opening safe 2 gives 1 | 4 = 5.
        used |= 1 << action.arg1();
        ++opened;
        auto& result = Notify(answer, NotificationType::ActionRaidResult);
        // The count starts at 1, so this is the first safe opened in the run, whichever one the
        // player picks.
        if (opened == 2) {
            result.set_item(kCoins);
            result.set_arg1(kCoinsFound);
            stolen += kCoinsFound;
        }
        Engine::Log::InfoF("[DevServer] [Raid] safe {0} opened ({1} of 3)", action.arg1(), opened);
        if (opened >= 3) {
            finished = true;
            auto& finish = Notify(answer, NotificationType::ActionRaidFinish);
            finish.set_item(kCoins);
            finish.set_arg1(stolen);
            finish.set_arg2(1);
        }
        AddRaid(answer);
        return true;
    }
    // The bound keeps ladderIndex within the ladder, as AddRewardAndLadder needs.
    if ((choice == ActionChoice::Default || choice == ActionChoice::BuyAndActivate) && finished &&
        ladderIndex < static_cast<std::int32_t>(std::size(Ladder))) {
        ++ladderIndex;
        Engine::Log::InfoF("[DevServer] [Raid] ladder step {0}", ladderIndex);
        AddRaid(answer);
        return true;
    }
    // Switching the feature off also stops AddItems and SendMessages from bringing the raid back.
    if (choice == ActionChoice::Activate) {
        answer.add_deleted(RaidItemId);
        enabled = false;
        Engine::Log::Info("[DevServer] [Raid] collected");
        return true;
    }
    return false;
}

}  // namespace Varko::DevServer
