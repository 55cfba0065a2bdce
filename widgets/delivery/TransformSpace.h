#pragma once
// World placement of scene objects, which the engine keeps only as local placements.

#include "engine/Math.h"

namespace Engine {
class GameObject;
}

namespace Varko::Framework::Inventory {

/// Conversions between an object's local space and the world, through its ancestors' positions,
/// rotations and scales.
class TransformSpace final {
public:
    TransformSpace() = delete;

    [[nodiscard]] static Engine::Vector3 WorldPosition(const Engine::GameObject& object);
    /// A point of the object's local space in the world.
    [[nodiscard]] static Engine::Vector3 TransformPoint(const Engine::GameObject& object, Engine::Vector3 local);
    /// A world point in the object's local space (a zero scale maps to the origin on that axis).
    [[nodiscard]] static Engine::Vector3 InverseTransformPoint(const Engine::GameObject& object, Engine::Vector3 world);
};

}  // namespace Varko::Framework::Inventory
