#include "tools/devserver/DevLocations.h"

#include <string>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "peers/items/StateFlags.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRecords.h"

namespace Varko::DevServer {
namespace {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Peers::StateFlags;

constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kHourMs = 60 * kMinuteMs;
constexpr std::int32_t kAdvCoins = 5;

MsgItems::Item& Add(MsgItems::ItemList& list, std::int32_t id, ItemType type, StateFlags flags, std::int32_t num1 = 0) {
    MsgItems::Item& item = *list.add_changed();
    item.set_id(id);
    item.set_type(static_cast<std::int32_t>(type));
    item.set_state(flags.State());
    item.set_num1(num1);
    return item;
}

void Int(MsgItems::Item& item, const std::string& id, std::int32_t value) {
    auto* entry = item.add_num();
    entry->set_id(id);
    entry->set_value(value);
}

void Long(MsgItems::Item& item, const std::string& id, std::int64_t value) {
    auto* entry = item.add_long_();
    entry->set_id(id);
    entry->set_value(value);
}

using Records::Packed;

void Building(MsgItems::ItemList& list, std::int32_t id, std::int32_t location, std::int32_t index, StateFlags flags,
              std::int32_t level, std::int32_t decorations, const char* table, std::int32_t cost) {
    MsgItems::Item& item = Add(list, id, ItemType::fieldItem, flags, location);
    item.set_num2(level);
    item.set_name(table);
    Int(item, "position", index);
    Int(item, "decorations", decorations);
    Int(item, "buildCostType", static_cast<std::int32_t>(ItemType::coins));
    Int(item, "nextCost", cost);
    Int(item, "effectiveNextCost", cost);
}

/// The first location, completed; its defence reward waits (`rewardWaits`) or is due in an hour.
void CompletedTown(MsgItems::ItemList& list, std::int64_t nowMs, bool rewardWaits) {
    MsgItems::Item& completed = Add(list, DevLocations::CompletedTownId, ItemType::fieldLocation, {.claim = rewardWaits, .active = true}, 0);
    completed.set_bit(true);  // completed before
    Long(completed, "timeTo", rewardWaits ? nowMs : nowMs + kHourMs);
    Long(completed, "duration", kHourMs);
    Long(completed, "period", kHourMs);
    Long(completed, "periodNext", 45 * kMinuteMs);
    Int(completed, "periodCostType", static_cast<std::int32_t>(ItemType::diamonds));
    Int(completed, "periodCostNum", 20);
    Int(completed, "reward", Packed(ItemType::coins, 50));
    Int(completed, "rewardNext", Packed(ItemType::coins, 80));
    Int(completed, "rewardCostType", static_cast<std::int32_t>(ItemType::diamonds));
    Int(completed, "rewardCostNum", 30);
    Int(completed, "bonuses", 1);
    Int(completed, "bonusesMax", 3);
    Int(completed, "bonusCostType", static_cast<std::int32_t>(ItemType::diamonds));
    Int(completed, "bonusCostNum", 50);
    Long(completed, "skipPeriod", 5 * kMinuteMs);
    Int(completed, "shieldCost", Packed(ItemType::toolLocationShield, 1));
    Int(completed, "shieldSeconds", 8 * 3600);
}

}  // namespace

bool DevLocations::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer, std::int64_t nowMs) {
    const auto choice = static_cast<BrisenKovald::Enums::ActionChoice>(action.choice());
    if (action.item() == AdvCoinsId && choice == BrisenKovald::Enums::ActionChoice::Collect) {
        // The watched advert's coins; the offer stands.
        auto& paid = *answer.add_notifies();
        paid.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::AdvReward));
        paid.set_item(Packed(ItemType::coins, kAdvCoins));
        Engine::Log::Info("[DevServer] [Locations] the advert's coins are paid");
        return true;
    }
    if (action.item() != CompletedTownId) return false;
    if (choice == BrisenKovald::Enums::ActionChoice::Collect) {
        // The defence reward: 50 (thousand) coins and two extras; the next one in an hour.
        auto& paid = *answer.add_notifies();
        paid.set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::LocationDefenceBonus));
        paid.set_item(static_cast<std::int32_t>(ItemType::coins));
        paid.set_arg1(0);
        paid.set_arg2(50);
        paid.add_args(Packed(ItemType::energy, 10));
        paid.add_args(Packed(ItemType::diamonds, 2));
        CompletedTown(answer, nowMs, false);
        Engine::Log::Info("[DevServer] [Locations] the defence reward of the first location is paid");
        return true;
    }
    if (choice == BrisenKovald::Enums::ActionChoice::Default) {
        // A watched advert skips the rest of the wait.
        CompletedTown(answer, nowMs, true);
        return true;
    }
    return false;
}

void DevLocations::Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors) {
    const std::pair<ItemType, ItemClass> types[] = {{ItemType::fieldController, ItemClass::fieldController},
                                                    {ItemType::fieldLocation, ItemClass::fieldLocation},
                                                    {ItemType::fieldItem, ItemClass::fieldItem},
                                                    {ItemType::locationShield, ItemClass::locationShield},
                                                    {ItemType::worldShield, ItemClass::worldShield},
                                                    {ItemType::advCoins, ItemClass::advCoins}};
    for (const auto& [type, clazz] : types) {
        auto* desc = descriptors.add_descs();
        desc->set_type(static_cast<std::int32_t>(type));
        desc->set_item_class(static_cast<std::int32_t>(clazz));
        StateFlags::Describe(*desc);
    }
}

void DevLocations::AddItems(MsgItems::ItemList& list, std::int64_t nowMs) {
    Add(list, 100, ItemType::fieldController, {});

    CompletedTown(list, nowMs, true);

    MsgItems::Item& building = Add(list, 102, ItemType::fieldLocation, {}, 1);
    Int(building, "currentProgressReward", 40);
    Int(building, "nextProgressReward0", 50);
    Int(building, "nextProgressReward1", 100);

    Add(list, 103, ItemType::fieldLocation, {.disabled = true}, 2);

    // The first location: every building at its top.
    Building(list, 110, 0, 0, {.active = true}, 3, 0, "3100;2000;52", 0);
    Building(list, 111, 0, 1, {.active = true}, 2, 0, "2010;31", 0);
    Building(list, 112, 0, 2, {.active = true}, 1, 0, "5", 0);
    // The second: one to build, one with a decoration ahead, one with a gift to collect.
    Building(list, 120, 1, 0, {}, 0, 0, "3100;2000", 120);
    Building(list, 121, 1, 1, {}, 1, 0, "2030;41", 200);
    Building(list, 122, 1, 2, {.claim = true}, 1, 0, "40;10", 300);

    MsgItems::Item& world = Add(list, 130, ItemType::worldShield, {});
    world.set_num3(24 * kHourMs);
    Int(world, "priceType", static_cast<std::int32_t>(ItemType::toolLocationShield));
    Int(world, "priceNum", 1);
    Int(world, "altPriceType", static_cast<std::int32_t>(ItemType::diamonds));
    Int(world, "altPriceNum", 20);

    // The build screen's advert offer: 5 (thousand) coins for each watched advert.
    Add(list, AdvCoinsId, ItemType::advCoins, {}, Packed(ItemType::coins, kAdvCoins));

    MsgItems::Item& shield = Add(list, 131, ItemType::locationShield, {}, 0);
    Long(shield, "timeTo", nowMs + 8 * kHourMs);
    Long(shield, "duration", 8 * kHourMs);
}

}  // namespace Varko::DevServer
