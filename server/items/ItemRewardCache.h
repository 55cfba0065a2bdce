#pragma once

#include <string>

#include "server/items/Item.h"
#include "server/items/ItemUnit.h"
#include "server/items/ValueCache.h"

namespace BrisenKovald::Server {

/// The item unit packed into one named value of an item.
class ItemRewardCache final : public ValueCache<ItemUnit> {
public:
    explicit ItemRewardCache(std::string tag)
        : ValueCache<ItemUnit>([tag = std::move(tag)](const Item& item) { return ItemUnit::Unpack(item.GetNum(tag, 0)); }) {}
};

}  // namespace BrisenKovald::Server
