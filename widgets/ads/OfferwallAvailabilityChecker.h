#pragma once
// Tells the scene whether the offerwall can be opened.

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Varko::Ads {

/// When enabled, raises `isAvailable` with `Offerwall::IsOfferwallAvailable` as it is then (false
/// without an offerwall); it does not follow later changes. Listeners are bound in the scene.
class OfferwallAvailabilityChecker final : public Framework::GameBehaviour {
public:
    OfferwallAvailabilityChecker() = default;
    /// A copy starts without listeners.
    OfferwallAvailabilityChecker(const OfferwallAvailabilityChecker& other) : GameBehaviour(other) {}
    ENGINE_CLONEABLE(OfferwallAvailabilityChecker)

    Engine::Event<bool> isAvailable;

protected:
    void OnEnable() override;
};

}  // namespace Varko::Ads
