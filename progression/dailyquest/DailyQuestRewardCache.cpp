#include "progression/dailyquest/DailyQuestRewardCache.h"

#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::DailyQuest {

const std::vector<BrisenKovald::Server::ItemOrBonus>& DailyQuestRewardCache::Rewards(const BrisenKovald::Server::Item& item) {
    Validate(item);
    return cache;
}

void DailyQuestRewardCache::Validate(const BrisenKovald::Server::Item& item) {
    if (!dirty) return;
    dirty = false;
    cache.clear();
    // The list ends at the first missing or zero key; the item's named values bound it.
    for (std::int32_t j = 0;; ++j) {
        const std::string key = prefix + std::to_string(j);
        const std::int32_t value = item.GetNum(key, 0);
        Engine::Log::InfoF("[DailyQuestRewardCache] {0}{1} value: {2}", prefix, j, value);
        if (value == 0) break;
        cache.push_back(BrisenKovald::Server::ItemOrBonus::Unpack(value));
    }
}

}  // namespace Varko::DailyQuest
