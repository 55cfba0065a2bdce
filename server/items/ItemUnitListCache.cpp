/*
 * Decodes up to five numbered pairs of item values into a list of units and keeps it until
 * invalidated. `ReportRewards` reads through `Rewards` and so may fill the cache, while `ToString`
 * only reports its state.
 */
#include "server/items/ItemUnitListCache.h"

#include "engine/Format.h"
#include "server/items/Item.h"

namespace BrisenKovald::Server {
namespace {

std::array<std::string, 5> Keys(const std::string& tag) {
    return {tag + "0", tag + "1", tag + "2", tag + "3", tag + "4"};
}

}  // namespace

ItemUnitListCache::ItemUnitListCache(const std::string& typeTag, const std::string& numTag)
    : TypeKeys(Keys(typeTag)), NumKeys(Keys(numTag)) {}

// The returned reference is to the kept list, which the first read after `Invalidate` refills in
// place.
const std::vector<ItemUnit>& ItemUnitListCache::Rewards(const Item& item) {
    if (!m_dirty) return m_cache;
    m_cache.clear();
    m_dirty = false;
    for (std::size_t i = 0; i < TypeKeys.size(); ++i) {
        const std::int32_t packedType = item.GetNum(TypeKeys[i], 0);
        const std::int32_t count = item.GetNum(NumKeys[i], 0);
        // A gap ends the list: with pairs 0, 1 and 3 set and pair 2 zero, only two units result.
        if (packedType == 0 || count == 0) break;
        m_cache.push_back(ItemUnit::FromPackedType(packedType, count));
    }
    return m_cache;
}

std::string ItemUnitListCache::ToString() const {
    return m_dirty ? std::string("Cache is dirty") : Engine::Format("Cache has {0} rewards", m_cache.size());
}

std::string ItemUnitListCache::ReportRewards(const Item& item) {
    const auto& rewards = Rewards(item);
    if (rewards.empty()) return "[Empty]";
    std::string text = "[";
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i != 0) text += ", ";
        text += rewards[i].ToString();
    }
    return text + "]";
}

}  // namespace BrisenKovald::Server
