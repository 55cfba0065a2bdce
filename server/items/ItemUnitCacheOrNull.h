/*
 * Caches the unit behind two named values of an item; the emptiness check runs inside the reader,
 * so a missing unit is cached like a real one and not decoded again until `Invalidate`.
 */
#pragma once

#include <optional>
#include <string>

#include "server/items/Item.h"
#include "server/items/ItemUnit.h"
#include "server/items/ValueCache.h"

namespace BrisenKovald::Server {

/// As `ItemUnitCache`, but an empty unit reads as nothing.
class ItemUnitCacheOrNull final : public ValueCache<std::optional<ItemUnit>> {
public:
    ItemUnitCacheOrNull(std::string typeTag, std::string numTag)
        : ValueCache<std::optional<ItemUnit>>(
              [typeTag = std::move(typeTag), numTag = std::move(numTag)](const Item& item) -> std::optional<ItemUnit> {
                  const ItemUnit unit = ItemUnit::FromPackedType(item.GetNum(typeTag, 0), item.GetNum(numTag, 0));
                  // A 0 in either named value is enough.
                  if (unit.IsEmpty()) return std::nullopt;
                  return unit;
              }) {}
};

}  // namespace BrisenKovald::Server
