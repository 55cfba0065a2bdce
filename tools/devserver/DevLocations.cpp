#include "tools/devserver/DevLocations.h"

#include <string>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "peers/items/StateFlags.h"
#include "server/protocol/Enums.h"

namespace Varko::DevServer {
namespace {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Peers::StateFlags;

constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kHourMs = 60 * kMinuteMs;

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

/// A packed amount without exponent: the type in the high bits, the amount below.
std::int32_t Packed(ItemType type, std::int32_t amount) { return (static_cast<std::int32_t>(type) << 18) | amount; }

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

}  // namespace

void DevLocations::Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors) {
    const std::pair<ItemType, ItemClass> types[] = {{ItemType::fieldController, ItemClass::fieldController},
                                                    {ItemType::fieldLocation, ItemClass::fieldLocation},
                                                    {ItemType::fieldItem, ItemClass::fieldItem},
                                                    {ItemType::locationShield, ItemClass::locationShield},
                                                    {ItemType::worldShield, ItemClass::worldShield}};
    for (const auto& [type, clazz] : types) {
        auto* desc = descriptors.add_descs();
        desc->set_type(static_cast<std::int32_t>(type));
        desc->set_item_class(static_cast<std::int32_t>(clazz));
        StateFlags::Describe(*desc);
    }
}

void DevLocations::AddItems(MsgItems::ItemList& list, std::int64_t nowMs) {
    Add(list, 100, ItemType::fieldController, {});

    MsgItems::Item& completed = Add(list, 101, ItemType::fieldLocation, {.active = true}, 0);
    completed.set_bit(true);  // completed before
    Long(completed, "timeTo", nowMs + 10 * kMinuteMs);
    Long(completed, "duration", kHourMs);
    Long(completed, "period", kHourMs);
    Long(completed, "periodNext", 45 * kMinuteMs);
    Int(completed, "periodCostType", static_cast<std::int32_t>(ItemType::coins));
    Int(completed, "periodCostNum", 500);
    Int(completed, "reward", Packed(ItemType::coins, 50));
    Int(completed, "bonuses", 1);
    Int(completed, "bonusesMax", 3);
    Long(completed, "skipPeriod", 5 * kMinuteMs);
    Int(completed, "shieldCost", Packed(ItemType::toolLocationShield, 1));
    Int(completed, "shieldSeconds", 8 * 3600);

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

    MsgItems::Item& shield = Add(list, 131, ItemType::locationShield, {}, 0);
    Long(shield, "timeTo", nowMs + 8 * kHourMs);
    Long(shield, "duration", 8 * kHourMs);
}

}  // namespace Varko::DevServer
