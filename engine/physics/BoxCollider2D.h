#pragma once
// A 2D box collider: an axis-aligned box around its object's position; a trigger area when
// `isTrigger` is set.

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Components on a trigger collider's object that implement it hear the colliders that enter and
/// leave its box.
class ITriggerListener2D {
public:
    virtual ~ITriggerListener2D() = default;
    virtual void OnTriggerEnter2D(class BoxCollider2D& other) = 0;
    virtual void OnTriggerExit2D(BoxCollider2D& other) = 0;
};

/// Registered with the 2D physics step while enabled on an active object. Positions are the sums
/// of the local positions up the tree (the stand-in ignores rotation and scale).
class BoxCollider2D final : public Component {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other) : Component(other), offset(other.offset), size(other.size), isTrigger(other.isTrigger) {}
    ~BoxCollider2D() override;
    ENGINE_CLONEABLE(BoxCollider2D)

    Vector3 offset{};
    /// Width and height (x, y).
    Vector3 size{1, 1, 0};
    bool isTrigger = false;

    /// The box's centre in the scene.
    [[nodiscard]] Vector3 WorldCenter() const;
    [[nodiscard]] bool Overlaps(const BoxCollider2D& other) const;
    /// Whether the world point lies inside the box (its edges included).
    [[nodiscard]] bool ContainsPoint(Vector2 point) const;
    /// No body above it, or a simulated one.
    [[nodiscard]] bool Simulated() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
