/*
 * Converts points between an object's local space and the world by walking the parent chain and
 * applying each ancestor's placement. The way out runs from the object up to its root; the way in
 * runs from the root down and undoes the same steps in reverse. Nothing is cached, so each call
 * reads the placements as they are at that moment.
 */
#include "widgets/delivery/TransformSpace.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace Varko::Framework::Inventory {

namespace {

Engine::Vector3 Rotate(const Engine::Quaternion& q, Engine::Vector3 v) {
    // v' = v + 2w(u × v) + 2u × (u × v), u = (x, y, z)
    const Engine::Vector3 u{q.x, q.y, q.z};
    const auto cross = [](Engine::Vector3 a, Engine::Vector3 b) {
        return Engine::Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const Engine::Vector3 t = cross(u, v) * 2.0F;
    return v + t * q.w + cross(u, t);
}

// The conjugate, which equals the inverse only for a unit quaternion, so local rotations must be
// normalised for a point to come back unchanged.
Engine::Quaternion Inverse(const Engine::Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }

float SafeDivide(float value, float by) { return by == 0.0F ? 0.0F : value / by; }

}  // namespace

Engine::Vector3 TransformSpace::TransformPoint(const Engine::GameObject& object, Engine::Vector3 local) {
    Engine::Vector3 point = local;
    for (const Engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        const Engine::Transform& t = at->GetTransform();
        // The order is scale, rotate, move: with scale 2, a quarter turn about z and position (10,
        // 0, 0), the local point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
        point = Engine::Vector3{point.x * t.localScale.x, point.y * t.localScale.y, point.z * t.localScale.z};
        point = Rotate(t.localRotation, point) + t.localPosition;
    }
    return point;
}

Engine::Vector3 TransformSpace::WorldPosition(const Engine::GameObject& object) {
    const Engine::GameObject* parent = object.Parent();
    const Engine::Vector3 local = object.GetTransform().localPosition;
    // An object's own rotation and scale do not move its origin, so the walk starts at the parent.
    return parent != nullptr ? TransformPoint(*parent, local) : local;
}

Engine::Vector3 TransformSpace::InverseTransformPoint(const Engine::GameObject& object, Engine::Vector3 world) {
    std::vector<const Engine::GameObject*> chain;
    for (const Engine::GameObject* at = &object; at != nullptr; at = at->Parent()) chain.push_back(at);
    Engine::Vector3 point = world;
    // Root first, because the root's placement is the last one applied on the way out.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Engine::Transform& t = (*it)->GetTransform();
        point = Rotate(Inverse(t.localRotation), point - t.localPosition);
        point = Engine::Vector3{SafeDivide(point.x, t.localScale.x), SafeDivide(point.y, t.localScale.y),
                                SafeDivide(point.z, t.localScale.z)};
    }
    return point;
}

}  // namespace Varko::Framework::Inventory
