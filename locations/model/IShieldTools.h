#pragma once
// What the shield views read of the player's tools.

#include <cstdint>

#include "engine/Event.h"
#include "server/protocol/Enums.h"

namespace Varko::Locations {

/// The player's tool amounts as the player data mirrors them. The game context adapts the player
/// data to it (a neutral one, with no tools and no changes, while the player data is not built).
class IShieldTools {
public:
    virtual ~IShieldTools() = default;

    /// The player's amount of a tool type; 0 without such a tool.
    [[nodiscard]] virtual std::int64_t ToolAmount(BrisenKovald::Enums::ItemType type) const = 0;
    /// Raised after a tool item's update with its new amount and type.
    [[nodiscard]] virtual Engine::Event<std::int64_t, BrisenKovald::Enums::ItemType>& evToolsChanged() = 0;

protected:
    IShieldTools() = default;
    IShieldTools(const IShieldTools&) = default;
    IShieldTools& operator=(const IShieldTools&) = default;
};

}  // namespace Varko::Locations
