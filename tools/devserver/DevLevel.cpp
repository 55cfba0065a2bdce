/*
 * Turns stars into levels and holds each reached level's prize until it is collected. `Follow`
 * feeds a spin's stars to `AddStars`, which raises num1 and queues the levels in `waiting`;
 * `Answer` pays the queue and brings num2 up to num1. Both paths run `Refresh`, which derives the
 * remaining fields, before the changed item is copied into the reply.
 */
#include "tools/devserver/DevLevel.h"

#include "engine/Log.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevBandit.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevWallet.h"

namespace Varko::DevServer {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Records::Packed;

std::int64_t DevLevel::ScoreToLevel(std::int32_t level) {
    // 1000 stars more for each level: 0, 1000, 3000, 6000, …
    const std::int64_t n = level - 1;
    // Level 3 gives n = 2 and 500 * 2 * 3 = 3000.
    return n <= 0 ? 0 : 500 * n * (n + 1);
}

std::vector<std::int32_t> DevLevel::Prize(std::int32_t level) {
    return {Packed(ItemType::coins, 100 * level), Packed(ItemType::diamonds, 5), Packed(ItemType::energy, 10)};
}

void DevLevel::AddInitialState(ItemList& list) {
    // Has to come before `Refresh`, which would otherwise list prizes left from an earlier log-in.
    waiting.clear();
    item.Clear();
    item.set_id(ItemId);
    item.set_type(static_cast<std::int32_t>(ItemType::level));
    item.set_num1(1);
    item.set_num2(1);
    item.set_num3(0);
    Refresh();
    *list.add_changed() = item;
}

void DevLevel::Refresh() {
    const std::int32_t level = item.num1();
    item.set_num4(ScoreToLevel(level + 1));
    item.clear_long_();
    Records::NamedLong(item, "startLevelScores", ScoreToLevel(level));
    // The list is rebuilt whole. With level 2 just reached it holds the count 3, the three rewards
    // of level 3, then the three of level 2; the count tells where the waiting prizes begin.
    item.clear_nums();
    const auto next = Prize(level + 1);
    item.add_nums(static_cast<std::int32_t>(next.size()));
    for (const std::int32_t reward : next) item.add_nums(reward);
    for (const std::int32_t reached : waiting) {
        for (const std::int32_t reward : Prize(reached)) item.add_nums(reward);
    }
}

void DevLevel::AddStars(std::int64_t stars, ItemList& reply) {
    if (stars <= 0) return;
    item.set_num3(item.num3() + stars);
    // One call may pass several thresholds: 3000 stars from 0 pass 1000 and 3000, and queue levels
    // 2 and 3.
    while (item.num3() >= ScoreToLevel(item.num1() + 1)) {
        item.set_num1(item.num1() + 1);
        waiting.push_back(item.num1());
        Engine::Log::InfoF("[DevServer] [Level] level {0} reached at {1} stars: its prize waits", item.num1(), item.num3());
    }
    Refresh();
    *reply.add_changed() = item;
}

bool DevLevel::Answer(const ApplyAction& action, ItemList& reply) {
    if (action.item() != ItemId || action.choice() != static_cast<std::int32_t>(ActionChoice::Default)) return false;
    if (waiting.empty()) {
        Engine::Log::Info("[DevServer] [Level] no level prize waits");
        *reply.add_changed() = item;
        return true;
    }
    for (const std::int32_t reached : waiting) {
        for (const std::int32_t reward : Prize(reached)) wallet.GrantPacked(reward, reply);
    }
    Engine::Log::InfoF("[DevServer] [Level] the prize of level {0} is paid", item.num1());
    // Emptied before `Refresh`, so the paid prizes leave the item's list.
    waiting.clear();
    item.set_num2(item.num1());
    Refresh();
    *reply.add_changed() = item;
    return true;
}

void DevLevel::Follow(const ApplyAction& action, ItemList& reply) {
    if (action.item() != DevBandit::SlotItemId || action.choice() != static_cast<std::int32_t>(ActionChoice::Activate)) return;
    for (const auto& notify : reply.notifies()) {
        // The result's arg2 is the bet the spin was paid with; a refused spin has none.
        if (notify.notification_type() == static_cast<std::int32_t>(NotificationType::BanditResult)) {
            AddStars(StarsPerBet * notify.arg2(), reply);
            return;
        }
    }
}

}  // namespace Varko::DevServer
