#pragma once
// The 2D physics step of the engine stand-in: trigger areas and the colliders that touch them.

#include "engine/Math.h"

namespace Engine {

class BoxCollider2D;

/// Once per frame (the simulation stage), every enabled trigger collider is compared with every
/// other enabled simulated collider: a new overlap calls `OnTriggerEnter2D` on the trigger object's
/// listeners, an ended one (or a collider that left the step) `OnTriggerExit2D`. Main thread only.
struct Physics2D final {
    Physics2D() = delete;
    static void Step();
    static void Register(BoxCollider2D& collider);
    static void Unregister(BoxCollider2D& collider);
    /// The first enabled collider (in registration order) whose box holds the world point and
    /// whose object's layer is in `layerMask` (bit n for layer n); null when none.
    [[nodiscard]] static BoxCollider2D* OverlapPoint(Vector2 point, int layerMask = -1);
    /// Forgets every collider and contact (tests).
    static void Reset();
};

}  // namespace Engine
