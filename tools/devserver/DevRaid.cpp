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
constexpr std::int32_t kLadder[] = {50, 100, 150};
constexpr auto kCoins = static_cast<std::int32_t>(ItemType::coins);

void Int(MsgItems::Item& item, const std::string& id, std::int32_t value) {
    auto* entry = item.add_num();
    entry->set_id(id);
    entry->set_value(value);
}

MsgItems::ItemNotify& Notify(MsgItems::ItemList& list, NotificationType type) {
    auto* notify = list.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(type));
    return *notify;
}

}  // namespace

void DevRaid::Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors) {
    for (const auto& [type, clazz] : {std::pair{ItemType::actionRaid, ItemClass::actionRaid}, std::pair{ItemType::actionAttack, ItemClass::actionAttack}}) {
        auto* desc = descriptors.add_descs();
        desc->set_type(static_cast<std::int32_t>(type));
        desc->set_item_class(static_cast<std::int32_t>(clazz));
        StateFlags::Describe(*desc);
    }
}

void DevRaid::AddRaid(MsgItems::ItemList& list) const {
    MsgItems::Item& item = *list.add_changed();
    item.set_id(RaidItemId);
    item.set_type(static_cast<std::int32_t>(ItemType::actionRaid));
    item.set_state(StateFlags{.claim = finished, .active = true}.State());
    item.set_num1(kBank);
    item.set_num2(opened);
    item.set_num3(TargetUserId);
    Int(item, "used", used);
    Int(item, "bet", 1);
    Int(item, "baseRewardType", kCoins);
    std::int64_t reward = stolen;
    for (std::int32_t i = 0; i < ladderIndex; ++i) reward = reward * (100 + kLadder[i]) / 100;
    Int(item, "baseRewardCount", static_cast<std::int32_t>(reward));
    Int(item, "baseRewardBase", stolen);
    Int(item, "advBonusIdx", ladderIndex);
    Int(item, "advSkipCost", (static_cast<std::int32_t>(ItemType::diamonds) << 18) | 2);
    for (std::size_t i = 0; i < std::size(kLadder); ++i) Int(item, "advBonusInPercent" + std::to_string(i), kLadder[i]);
    if (finished && ladderIndex < static_cast<std::int32_t>(std::size(kLadder))) {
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
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        auto* building = info.mutable_location()->add_item();
        building->set_position(slot);
        building->set_level(slot + 1);
        building->set_decoration(1);
    }
    send(info);
}

bool DevRaid::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer) {
    if (!enabled || action.item() != RaidItemId) return false;
    const auto choice = static_cast<ActionChoice>(action.choice());
    if (choice == ActionChoice::Collect && !finished) {
        used |= 1 << action.arg1();
        ++opened;
        auto& result = Notify(answer, NotificationType::ActionRaidResult);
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
    if ((choice == ActionChoice::Default || choice == ActionChoice::BuyAndActivate) && finished &&
        ladderIndex < static_cast<std::int32_t>(std::size(kLadder))) {
        ++ladderIndex;
        Engine::Log::InfoF("[DevServer] [Raid] ladder step {0}", ladderIndex);
        AddRaid(answer);
        return true;
    }
    if (choice == ActionChoice::Activate) {
        answer.add_deleted(RaidItemId);
        enabled = false;
        Engine::Log::Info("[DevServer] [Raid] collected");
        return true;
    }
    return false;
}

}  // namespace Varko::DevServer
