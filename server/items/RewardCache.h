#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "server/items/BonusDesc.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"

namespace BrisenKovald::Server {

/// The packed rewards of a slice of a number list (usually an item's `nums`), decoded once:
/// all values, their item units (empty ones included) and their bonuses.
///
/// The slice runs from `startFrom` to the end, or over `length` values when `length` is above 0,
/// cut at the list's end. The first read after construction or `Invalidate` decodes; later reads
/// return the kept lists whatever list and range they pass.
class RewardCache final {
public:
    using Nums = std::span<const std::int32_t>;

    RewardCache() = default;

    const std::vector<ItemOrBonus>& Rewards(Nums nums, std::int32_t startFrom, std::int32_t length);
    const std::vector<ItemUnit>& Items(Nums nums, std::int32_t startFrom, std::int32_t length);
    const std::vector<BonusDesc>& Bonuses(Nums nums, std::int32_t startFrom, std::int32_t length);

    const std::vector<ItemOrBonus>& Rewards(const google::protobuf::RepeatedField<std::int32_t>& nums,
                                            std::int32_t startFrom, std::int32_t length) {
        return Rewards(View(nums), startFrom, length);
    }
    const std::vector<ItemUnit>& Items(const google::protobuf::RepeatedField<std::int32_t>& nums,
                                       std::int32_t startFrom, std::int32_t length) {
        return Items(View(nums), startFrom, length);
    }
    const std::vector<BonusDesc>& Bonuses(const google::protobuf::RepeatedField<std::int32_t>& nums,
                                          std::int32_t startFrom, std::int32_t length) {
        return Bonuses(View(nums), startFrom, length);
    }

    void Invalidate() { m_dirty = true; }

    /// "Cache is dirty" or "Cache has {0} rewards".
    [[nodiscard]] std::string ToString() const;
    /// "[Empty]" or "[Item(coins, 1000), Bonus(Premium@1080h)]".
    [[nodiscard]] std::string ReportRewards(Nums nums, std::int32_t startFrom, std::int32_t length);

private:
    static Nums View(const google::protobuf::RepeatedField<std::int32_t>& nums) {
        return Nums(nums.data(), static_cast<std::size_t>(nums.size()));
    }
    void Validate(Nums nums, std::int32_t startFrom, std::int32_t length);

    bool m_dirty = true;
    std::vector<ItemOrBonus> m_cache;
    std::vector<ItemUnit> m_items;
    std::vector<BonusDesc> m_bonuses;
};

}  // namespace BrisenKovald::Server
