#pragma once

#include <string>

#include "server/items/Item.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ValueCache.h"

namespace BrisenKovald::Server {

/// The reward (item unit or bonus) packed into one named value of an item.
class ItemOrBonusCache final : public ValueCache<ItemOrBonus> {
public:
    explicit ItemOrBonusCache(std::string tag)
        : ValueCache<ItemOrBonus>(
              [tag = std::move(tag)](const Item& item) { return ItemOrBonus::Unpack(item.GetNum(tag, 0)); }) {}
};

}  // namespace BrisenKovald::Server
