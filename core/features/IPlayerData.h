#pragma once
// What features outside the player's data read of its mirrored amounts.

#include <cstdint>

#include "engine/Event.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/Enums.h"

namespace Varko::Features {

/// The composition root hands an implementation over the player's data (the shop and its windows
/// read it). Main thread only.
class IPlayerData {
public:
    virtual ~IPlayerData() = default;
    /// The player holds at least the cost's amount of its type.
    [[nodiscard]] virtual bool CanSpend(const BrisenKovald::Server::ItemUnit& cost) const = 0;
    /// The mirrored count of a packed item type; 0 when not mirrored.
    [[nodiscard]] virtual std::int64_t GetConsumableItemCount(std::int32_t packedType) const = 0;
    /// The player has a tool entry of the type (its amount may be 0).
    [[nodiscard]] virtual bool ToolExists(BrisenKovald::Enums::ItemType /*toolType*/) const { return false; }
    /// The tool's amount; 0 when absent.
    [[nodiscard]] virtual std::int64_t ToolAmount(BrisenKovald::Enums::ItemType /*toolType*/) const { return 0; }

    /// (packed type, new count) when a mirrored count is first seen or changes.
    Engine::Event<std::int32_t, std::int64_t> EvConsumableItemChanged;
    /// (amount, tool type) after a tool item's update.
    Engine::Event<std::int64_t, BrisenKovald::Enums::ItemType> EvToolsChanged;
};

}  // namespace Varko::Features
