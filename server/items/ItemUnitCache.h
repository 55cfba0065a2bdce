#pragma once

#include <string>

#include "server/items/Item.h"
#include "server/items/ItemUnit.h"
#include "server/items/ValueCache.h"

namespace BrisenKovald::Server {

/// The unit behind two named values of an item: packed type and a count in nominal units.
class ItemUnitCache final : public ValueCache<ItemUnit> {
public:
    ItemUnitCache(std::string typeTag, std::string numTag)
        : ValueCache<ItemUnit>([typeTag = std::move(typeTag), numTag = std::move(numTag)](const Item& item) {
              return ItemUnit::FromPackedType(item.GetNum(typeTag, 0), item.GetNum(numTag, 0));
          }) {}
};

}  // namespace BrisenKovald::Server
