/*
 * Generates the items of a player with a long history: Describe adds the item descriptors and
 * AddItems the items themselves. Achievements come first, then a repeating cycle of five: two
 * buildings, two journal entries and a friend. Values are computed from running counters, so the
 * same fields and count give the same items.
 */
#include "peers/items/LongPlayedAccount.h"

#include <algorithm>
#include <string>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "peers/items/StateFlags.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Peers {
namespace {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using Enums::ItemClass;
using Enums::ItemType;

constexpr std::int32_t kAchievements = 13;  // one item per achievement id, SpendEnergy .. WinShuffle
constexpr std::int32_t kPositions = 24;     // building positions of a location
constexpr std::int64_t kHourMs = 3'600'000;

// Relies on the achievement types having consecutive enum values; index 0 is
// achievementSpendEnergy.
ItemType AchievementType(std::int32_t index) {
    return static_cast<ItemType>(static_cast<std::int32_t>(ItemType::achievementSpendEnergy) + index);
}

void Int(MsgItems::Item& item, const char* id, std::int32_t value) {
    auto* entry = item.add_num();
    entry->set_id(id);
    entry->set_value(value);
}

void Long(MsgItems::Item& item, const char* id, std::int64_t value) {
    auto* entry = item.add_long_();
    entry->set_id(id);
    entry->set_value(value);
}

MsgItems::Item& Add(MsgItems::ItemList& list, std::int32_t id, ItemType type) {
    auto& item = *list.add_changed();
    item.set_id(id);
    item.set_type(static_cast<std::int32_t>(type));
    return item;
}

}  // namespace

void LongPlayedAccount::Describe(MsgItemsDesc::ClientItemDescriptorList& list) {
    // Returns null when the list already has the type, so an existing descriptor is left as it is
    // and state flags are described just on newly added ones.
    const auto describe = [&list](ItemType type, ItemClass clazz) -> MsgItemsDesc::ClientItemDescriptor* {
        const auto wanted = static_cast<std::int32_t>(type);
        if (std::any_of(list.descs().begin(), list.descs().end(), [&](const auto& desc) { return desc.type() == wanted; })) {
            return nullptr;
        }
        auto* desc = list.add_descs();
        desc->set_type(wanted);
        desc->set_item_class(static_cast<std::int32_t>(clazz));
        return desc;
    };
    if (auto* desc = describe(ItemType::fieldItem, ItemClass::fieldItem)) StateFlags::Describe(*desc);
    describe(ItemType::journalEntry, ItemClass::journalEntry);
    for (std::int32_t i = 0; i < kAchievements; ++i) describe(AchievementType(i), ItemClass::achievement);
    if (auto* desc = describe(ItemType::pyramidFriend, ItemClass::pyramidFriend)) StateFlags::Describe(*desc);
}

// Ids run from firstId without gaps. A count of 23 gives 13 achievements, 4 buildings, 4 journal
// entries and 2 friends; a count of 13 or less gives achievements alone.
void LongPlayedAccount::AddItems(MsgItems::ItemList& list, std::int32_t count) const {
    // At least 1, since the count is used as a divisor below.
    const std::int32_t locationCount = std::max(locations, 1);
    std::int32_t building = 0, entry = 0, friendIndex = 0;
    for (std::int32_t n = 0; n < count; ++n) {
        const std::int32_t id = firstId + n;
        if (n < kAchievements) {
            MsgItems::Item& achievement = Add(list, id, AchievementType(n));
            Int(achievement, "id", n + 1);
            // Levels cycle from 1 to 5: n = 7 gives level 3, with 800 of 4000 points.
            Int(achievement, "level", 1 + n % 5);
            Long(achievement, "points", 100 * (n + 1));
            Long(achievement, "finishPoints", 500 * (n + 1));
            // The type sits above the low 18 bits and the count within them, so a count must stay
            // below 262144.
            Int(achievement, "reward", (static_cast<std::int32_t>(ItemType::coins) << 18) | 20);  // packed: 20 coins
            continue;
        }
        switch ((n - kAchievements) % 5) {
            case 0:
            case 1: {
                // Completed buildings, filling one location's positions after another's.
                MsgItems::Item& item = Add(list, id, ItemType::fieldItem);
                item.set_state(StateFlags{.active = true}.State());
                item.set_num1(building % locationCount);
                item.set_num2(3);  // level
                item.set_name("3100;21");
                // Buildings go round the locations before the position rises. With 3 locations,
                // building 7 lands in location 1 at position 2, and building 72 is back at
                // location 0, position 0.
                Int(item, "position", (building / locationCount) % kPositions);
                Int(item, "decorations", 2);
                Int(item, "buildCostType", static_cast<std::int32_t>(ItemType::coins));
                Int(item, "nextCost", 0);
                ++building;
                break;
            }
            case 2:
            case 3: {
                // A year of attacks and raids on the player, one every few hours.
                MsgItems::Item& journal = Add(list, id, ItemType::journalEntry);
                journal.set_num1(entry % locationCount);  // the location attacked
                journal.set_num2(entry % 2);            // the shot hit or missed
                journal.set_num3(500'000 + entry % 997);  // the aggressor
                // Entry 0 is three hours old and each next one three hours older. The 64-bit
                // kHourMs widens the product: entry 799 is 2400 hours, or 8,640,000,000 ms, more
                // than 32 bits hold.
                journal.set_num4(nowMs - (entry + 1) * 3 * kHourMs);
                // Odd entries, the ones with num2 at 1, carry an amount, from 11 for entry 1 up to
                // 49.
                if (entry % 2 == 1) Int(journal, "stolen", 10 + entry % 40);
                ++entry;
                break;
            }
            default: {
                MsgItems::Item& friendItem = Add(list, id, ItemType::pyramidFriend);
                friendItem.set_num3(800'000 + friendIndex);  // the friend's user id
                friendItem.set_num4(nowMs - (friendIndex + 1) * kHourMs);
                // Levels run from 1 to 60 and start over with the 61st friend, while the user ids
                // above keep rising and do not repeat.
                Int(friendItem, "level", 1 + friendIndex % 60);
                Int(friendItem, "subLevel", 0);
                ++friendIndex;
                break;
            }
        }
    }
}

}  // namespace BrisenKovald::Peers
