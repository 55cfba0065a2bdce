/*
 * Decodes a slice of packed rewards in one pass into three lists: all values, item units and
 * bonuses. Every read goes through `Validate`, which does nothing while the cache is filled, so
 * whichever accessor runs first fixes the slice for all three until `Invalidate`.
 */
#include "server/items/RewardCache.h"

#include <algorithm>

#include "engine/Format.h"

namespace BrisenKovald::Server {

void RewardCache::Validate(Nums nums, std::int32_t startFrom, std::int32_t length) {
    if (!m_dirty) return;
    m_dirty = false;
    m_cache.clear();
    m_items.clear();
    m_bonuses.clear();
    const auto count = static_cast<std::int64_t>(nums.size());
    std::int64_t end = count;
    // With 10 values and start 4, length 3 reads indexes 4 to 6 and length 20 stops at the list's
    // end. The sum is made in 64 bits so that a large start and length cannot overflow.
    if (length > 0) end = std::min<std::int64_t>(count, static_cast<std::int64_t>(startFrom) + length);
    // Callers never pass a negative start; treat one as 0 rather than read before the list.
    for (std::int64_t i = std::max<std::int64_t>(0, startFrom); i < end; ++i) {
        // The reference holds only until the next `emplace_back`, which may move the elements; the
        // split lists therefore take copies.
        const ItemOrBonus& value = m_cache.emplace_back(ItemOrBonus::Unpack(nums[static_cast<std::size_t>(i)]));
        if (value.Bonus()) m_bonuses.push_back(*value.Bonus());
        // Positions here do not match those in `m_cache` once a bonus has come before.
        if (value.Item()) m_items.push_back(*value.Item());
    }
}

const std::vector<ItemOrBonus>& RewardCache::Rewards(Nums nums, std::int32_t startFrom, std::int32_t length) {
    Validate(nums, startFrom, length);
    return m_cache;
}

const std::vector<ItemUnit>& RewardCache::Items(Nums nums, std::int32_t startFrom, std::int32_t length) {
    Validate(nums, startFrom, length);
    return m_items;
}

const std::vector<BonusDesc>& RewardCache::Bonuses(Nums nums, std::int32_t startFrom, std::int32_t length) {
    Validate(nums, startFrom, length);
    return m_bonuses;
}

std::string RewardCache::ToString() const {
    return m_dirty ? std::string("Cache is dirty") : Engine::Format("Cache has {0} rewards", m_cache.size());
}

std::string RewardCache::ReportRewards(Nums nums, std::int32_t startFrom, std::int32_t length) {
    const auto& rewards = Rewards(nums, startFrom, length);
    if (rewards.empty()) return "[Empty]";
    std::string text = "[";
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i != 0) text += ", ";
        text += rewards[i].ToString();
    }
    return text + "]";
}

}  // namespace BrisenKovald::Server
