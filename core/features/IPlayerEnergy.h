#pragma once
// What the slot machine reads of the player's energy.

#include <cstdint>

#include "engine/Event.h"

namespace Varko::Features {

/// The player's mirrored energy and its change event; the composition root adapts the player's
/// data. Main thread only.
class IPlayerEnergy {
public:
    virtual ~IPlayerEnergy() = default;
    [[nodiscard]] virtual std::int32_t Energy() const = 0;
    /// Raised with the new energy on every energy item update.
    [[nodiscard]] virtual Engine::Event<std::int32_t>& EnergyChanged() = 0;

protected:
    IPlayerEnergy() = default;
    IPlayerEnergy(const IPlayerEnergy&) = default;
    IPlayerEnergy& operator=(const IPlayerEnergy&) = default;
};

}  // namespace Varko::Features
