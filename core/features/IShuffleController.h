#pragma once
// What the player's resources read of the shuffle minigame.

#include <cstdint>

#include "engine/Event.h"

namespace Varko::Features {

/// The shuffle controller's stocked chips and its update event. The shuffle minigame implements
/// it; until it exists the game context holds one with no chips that never changes. Main thread
/// only.
class IShuffleController {
public:
    virtual ~IShuffleController() = default;
    /// The stocked chips of the three chip kinds; 0 while there is no shuffle item.
    [[nodiscard]] virtual std::int32_t StockedChips1() const = 0;
    [[nodiscard]] virtual std::int32_t StockedChips2() const = 0;
    [[nodiscard]] virtual std::int32_t StockedChips3() const = 0;
    /// Raised after every shuffle item update.
    Engine::Event<> EvUpdated;
};

}  // namespace Varko::Features
