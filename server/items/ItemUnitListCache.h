#pragma once

#include <array>
#include <string>
#include <vector>

#include "server/items/ItemUnit.h"

namespace BrisenKovald::Server {

class Item;

/// Up to five units kept in named value pairs of an item: `typeTag`0…4 (packed type) and
/// `numTag`0…4 (count in nominal units). Reading stops at the first pair with a 0 in it.
/// Filled on the first read after construction or `Invalidate`; the owner invalidates on update.
class ItemUnitListCache final {
public:
    ItemUnitListCache(const std::string& typeTag, const std::string& numTag);

    const std::vector<ItemUnit>& Rewards(const Item& item);
    void Invalidate() { m_dirty = true; }

    /// "Cache is dirty" or "Cache has {0} rewards".
    [[nodiscard]] std::string ToString() const;
    /// "[Empty]" or "[(coins, 5000), (energy, 7)]".
    [[nodiscard]] std::string ReportRewards(const Item& item);

    const std::array<std::string, 5> TypeKeys;
    const std::array<std::string, 5> NumKeys;

private:
    bool m_dirty = true;
    std::vector<ItemUnit> m_cache;
};

}  // namespace BrisenKovald::Server
