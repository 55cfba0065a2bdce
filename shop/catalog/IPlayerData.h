#pragma once
// What the shop reads of the player's mirrored amounts.

#include <cstdint>

#include "server/items/ItemUnit.h"

namespace Varko::Shop {

/// The composition root hands the shop an implementation over the player's data.
class IPlayerData {
public:
    virtual ~IPlayerData() = default;
    /// The player holds at least the cost's amount of its type.
    [[nodiscard]] virtual bool CanSpend(const BrisenKovald::Server::ItemUnit& cost) const = 0;
    /// The mirrored count of a packed item type; 0 when not mirrored.
    [[nodiscard]] virtual std::int64_t GetConsumableItemCount(std::int32_t packedType) const = 0;
};

}  // namespace Varko::Shop
