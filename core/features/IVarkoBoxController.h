#pragma once
// What the player's resources read of the reward-box feature.

#include <cstdint>
#include <string>

#include "engine/Event.h"

namespace Varko::Features {

/// One reward-box item as its update event reports it.
struct VarkoBoxUpdate {
    /// The descriptor resource "style" of the box item.
    std::string Style;
    /// The boxes available (the item's `num1`).
    std::int32_t Num = 0;
};

/// The reward-box controller's update event. The reward-box feature implements it; until it
/// exists the game context holds one that never raises it. Main thread only.
class IVarkoBoxController {
public:
    virtual ~IVarkoBoxController() = default;
    /// The boxes available over all box items.
    [[nodiscard]] virtual std::int32_t AvailableBoxCount() const = 0;
    /// Raised after each box item update.
    Engine::Event<const VarkoBoxUpdate&> EvUpdated;
};

}  // namespace Varko::Features
