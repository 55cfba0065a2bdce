#pragma once
// What the game speed-up needs of the slot machine: to hear each spin's result.

#include "engine/Event.h"

namespace Varko::Features {

/// The slot-machine manager's result event, as the speed-up hears it. The slot-machine manager
/// implements it; until the game has one, the game context holds one whose event nothing
/// raises. Main thread only.
class ISlotResults {
public:
    virtual ~ISlotResults() = default;

    /// Raised once per slot result.
    [[nodiscard]] virtual Engine::Event<>& SlotResultEvent() = 0;
};

}  // namespace Varko::Features
