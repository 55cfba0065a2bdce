#pragma once
// Shows or hides a duel entry point by whether the duel is offered.

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Varko::Shuffle {

/// Raises `isAvailable` with `ShuffleController::IsFeatureAvailable` when enabled and whenever
/// the duel reports that it may have changed (`EvAvailabilityChanged`).
class ShuffleFeatureAvailabilityChecker final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ShuffleFeatureAvailabilityChecker)
    ShuffleFeatureAvailabilityChecker() = default;
    ShuffleFeatureAvailabilityChecker(const ShuffleFeatureAvailabilityChecker& other)
        : Framework::GameBehaviour(other), isAvailable(other.isAvailable) {}

    void RefreshState();
    [[nodiscard]] bool Available() const { return available; }

    Util::SerializableEvent<bool> isAvailable{"isAvailable"};

protected:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

private:
    bool available = false;
    Engine::Subscriptions subscriptions;
};

}  // namespace Varko::Shuffle
