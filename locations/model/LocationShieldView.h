#pragma once
// The shield badge of one location on the world map.

#include <cstdint>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::Locations {

class LocationShieldList;

/// The animator's bool "ShieldActive": the location is shielded (its own shield or a running
/// world shield) and can be entered; a locked location never shows a shield.
class LocationShieldView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(LocationShieldView)

    LocationShieldView() = default;
    /// A copy starts without a subscription.
    LocationShieldView(const LocationShieldView& other);

    void SetLocationId(std::int32_t id);
    [[nodiscard]] std::int32_t LocationId() const { return locationId; }
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int32_t locationId = -1;
    Engine::Ref<Engine::Animator> animator;
    LocationShieldList* list = nullptr;
    Engine::SubscriptionId updatedId = 0;
};

}  // namespace Varko::Locations
