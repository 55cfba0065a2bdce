#pragma once
// The tap target laid over one building of an attacked (or challenged) location.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class Button;
}

namespace Varko::Locations {

/// `targetView` takes the bool "showed" and the float "Delay" (its appearance waits that long);
/// the screen binds `button`. Both references are optional. Main thread only.
class AttackTarget final : public Engine::Component {
public:
    ENGINE_CLONEABLE(AttackTarget)
    static constexpr const char* SHOWED = "showed";
    static constexpr const char* DELAY = "Delay";

    AttackTarget() = default;
    AttackTarget(const AttackTarget& other) = default;

    Engine::Ref<Engine::Animator> targetView;
    Engine::Ref<Engine::Button> button;

    void SetShowed(bool showed);
    void SetDelay(float seconds);
    [[nodiscard]] bool Showed() const;

    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Varko::Locations
