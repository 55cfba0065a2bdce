#pragma once
// What features outside the player's data read of its mirrored amounts.

#include <cstdint>

#include "server/items/ItemUnit.h"

namespace Varko::Features {

/// The composition root hands an implementation over the player's data (the shop reads it).
class IPlayerData {
public:
    virtual ~IPlayerData() = default;
    /// The player holds at least the cost's amount of its type.
    [[nodiscard]] virtual bool CanSpend(const BrisenKovald::Server::ItemUnit& cost) const = 0;
    /// The mirrored count of a packed item type; 0 when not mirrored.
    [[nodiscard]] virtual std::int64_t GetConsumableItemCount(std::int32_t packedType) const = 0;
};

}  // namespace Varko::Features
