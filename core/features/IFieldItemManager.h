#pragma once
// What the player's resources read of the field items of the locations.

#include <cstdint>

#include "engine/Event.h"

namespace Varko::Features {

/// The field item manager's card count and its update event. The locations' field item manager
/// implements it; until it exists the game context holds one with no cards that never changes.
/// Main thread only.
class IFieldItemManager {
public:
    virtual ~IFieldItemManager() = default;
    /// The player's cards over all buildings.
    [[nodiscard]] virtual std::int64_t GetNumberOfAllCards() const = 0;
    /// Raised after every field item update.
    Engine::Event<> FieldItemUpdate;
};

}  // namespace Varko::Features
