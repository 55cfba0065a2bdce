/*
 * Places an axis-aligned box in the scene and tests it against other boxes and points. Both tests
 * start from WorldCenter, so nothing is cached when an object moves. Enabling registers the
 * collider with Physics2D; disabling and destruction unregister it.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace Engine {

BoxCollider2D::~BoxCollider2D() { Physics2D::Unregister(*this); }

Vector3 BoxCollider2D::WorldCenter() const {
    Vector3 position = offset;
    for (const GameObject* at = &GetGameObject(); at != nullptr; at = at->Parent()) {
        const Vector3& local = at->GetTransform().localPosition;
        position = Vector3{position.x + local.x, position.y + local.y, position.z + local.z};
    }
    return position;
}

// Doubling the centre distance compares it with the summed sizes without halving them. Boxes that
// merely touch do not overlap: two of width 1 with centres 1 apart give 2 < 2.
bool BoxCollider2D::Overlaps(const BoxCollider2D& other) const {
    const Vector3 a = WorldCenter();
    const Vector3 b = other.WorldCenter();
    return std::abs(a.x - b.x) * 2 < size.x + other.size.x && std::abs(a.y - b.y) * 2 < size.y + other.size.y;
}

bool BoxCollider2D::ContainsPoint(Vector2 point) const {
    const Vector3 centre = WorldCenter();
    return std::abs(point.x - centre.x) * 2 <= size.x && std::abs(point.y - centre.y) * 2 <= size.y;
}

bool BoxCollider2D::Simulated() const {
    const auto* body = GetGameObject().GetComponentInParent<Rigidbody2D>();
    return body == nullptr || body->Simulated();
}

void BoxCollider2D::OnEnable() { Physics2D::Register(*this); }
void BoxCollider2D::OnDisable() { Physics2D::Unregister(*this); }

}  // namespace Engine
