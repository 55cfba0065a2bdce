#pragma once
// A 2D physics body: whether the physics step moves it and reports its colliders' contacts.

#include "engine/scene/Component.h"

namespace Engine {

/// Only `simulated` bodies take part in the trigger checks of `TriggerArea2D`; a collider on an
/// object without a body counts as simulated.
class Rigidbody2D final : public Component {
public:
    ENGINE_CLONEABLE(Rigidbody2D)

    [[nodiscard]] bool Simulated() const { return simulated; }
    void SetSimulated(bool value) { simulated = value; }

private:
    bool simulated = true;
};

}  // namespace Engine
