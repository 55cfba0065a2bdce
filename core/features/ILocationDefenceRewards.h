#pragma once
// What the VIP collect-all button uses of the locations: their waiting defence rewards.

#include <cstdint>

#include "engine/Event.h"

namespace Varko::Features {

/// The location manager's defence rewards. The locations implement it; until they exist the
/// game context holds one without rewards that never changes. Main thread only.
class ILocationDefenceRewards {
public:
    virtual ~ILocationDefenceRewards() = default;
    /// Whether any completed location has a defence reward waiting.
    [[nodiscard]] virtual bool HasAnyDefenceReward() const = 0;
    /// Collects every location's defence rewards with one action, when the field controller
    /// item exists.
    virtual void LocationTakeAllBonuses() = 0;
    /// Raised with a location id for each changed location after an item list was processed.
    Engine::Event<std::int32_t> LocationUpdated;
};

}  // namespace Varko::Features
