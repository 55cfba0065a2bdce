#pragma once
// What the features beside the shuffle minigame read of it: the player's resources its stocked
// chips, the duel's entry points (the main menu's button, the resource offer) whether it is offered.

#include <cstdint>

#include "engine/Event.h"

namespace Varko::Features {

/// The shuffle controller's stocked chips, whether the duel is offered, and their events. The
/// shuffle minigame implements it; the game context hands it to the features that read it. Main
/// thread only.
class IShuffleController {
public:
    virtual ~IShuffleController() = default;
    /// The stocked chips of the three chip kinds; 0 while there is no shuffle item.
    [[nodiscard]] virtual std::int32_t StockedChips1() const = 0;
    [[nodiscard]] virtual std::int32_t StockedChips2() const = 0;
    [[nodiscard]] virtual std::int32_t StockedChips3() const = 0;
    /// The duel is offered: a "shuffle" configuration with "enabled" has arrived, a duel item
    /// exists and the hint "hintHideShuffle" is not active.
    [[nodiscard]] virtual bool IsFeatureAvailable() const = 0;
    /// Raised after every shuffle item update.
    Engine::Event<> EvUpdated;
    /// Raised whenever `IsFeatureAvailable` may have changed: a duel item created, updated or
    /// removed, a configuration, a change of the hint "hintHideShuffle".
    Engine::Event<> EvAvailabilityChanged;
};

}  // namespace Varko::Features
