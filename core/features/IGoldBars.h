#pragma once
// What the player's resources read of the personal jackpot: its gold bars.

#include <cstdint>

#include "engine/Event.h"

namespace Varko::Features {

/// The gold bars each jackpot holds, by the jackpot's packed item type. The personal jackpot
/// implements it. Main thread only.
class IGoldBars {
public:
    virtual ~IGoldBars() = default;
    /// The gold bars of the jackpot of that packed type; false without such a jackpot.
    [[nodiscard]] virtual bool TryGetGoldBarCount(std::int32_t itemType, std::int32_t& count) const = 0;

    /// Raised after every update of a jackpot item, before the jackpot's own update event.
    Engine::Event<> EvGoldBarsChanged;

protected:
    IGoldBars() = default;
    IGoldBars(const IGoldBars&) = delete;
    IGoldBars& operator=(const IGoldBars&) = delete;
};

}  // namespace Varko::Features
