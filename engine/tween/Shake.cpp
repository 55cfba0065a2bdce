#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Engine {

namespace {

Vector3 Snap(Vector3 value) { return {std::round(value.x), std::round(value.y), std::round(value.z)}; }

/// A tween over the shake that hands each frame's offset to `apply`, and the zero offset at the end.
template <typename Apply>
std::shared_ptr<Tweener> Run(GameObject& object, const ShakeSettings& settings, Apply apply) {
    auto path = std::make_shared<ShakePath>(settings);
    Ref<GameObject> target(&object);
    auto tween = Tween::Float(0, 1, settings.duration, [path, target, apply](float progress) {
        if (GameObject* shaken = target.Get()) apply(*shaken, path->Evaluate(progress));
    });
    tween->SetEase(Ease::Linear);
    tween->SetTargetAlive([target] { return target.Get() != nullptr; });
    return tween;
}

}  // namespace

ShakePath::ShakePath(const ShakeSettings& settings) : snapping(settings.snapping) {
    const int tremors = std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(settings.vibrato, 0)) * settings.duration)));
    points.reserve(static_cast<std::size_t>(tremors) + 1);
    points.push_back({});
    float angle = Random::Range(0.0F, 360.0F);
    const float turn = std::clamp(settings.randomness, 0.0F, 180.0F);
    for (int i = 1; i < tremors; ++i) {
        const float fade = settings.fadeOut ? 1.0F - static_cast<float>(i) / static_cast<float>(tremors) : 1.0F;
        // Each tremor swings to the other side, turned by up to `randomness` degrees.
        angle += 180.0F + Random::Range(-turn, turn);
        const float radians = angle * std::numbers::pi_v<float> / 180.0F;
        const float depth = Random::Range(-1.0F, 1.0F);
        points.push_back({std::cos(radians) * settings.strength.x * fade, std::sin(radians) * settings.strength.y * fade,
                          depth * settings.strength.z * fade});
    }
    points.push_back({});
}

Vector3 ShakePath::Evaluate(float progress) const {
    const float at = std::clamp(progress, 0.0F, 1.0F) * static_cast<float>(points.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(at), points.size() - 2);
    const float t = at - static_cast<float>(index);
    const Vector3 value = points[index] + (points[index + 1] - points[index]) * t;
    return snapping ? Snap(value) : value;
}

std::shared_ptr<Tweener> ShakeTweens::ShakePosition(GameObject& object, const ShakeSettings& settings) {
    const Vector3 origin = object.GetTransform().localPosition;
    return Run(object, settings, [origin](GameObject& shaken, Vector3 offset) { shaken.GetTransform().localPosition = origin + offset; });
}

std::shared_ptr<Tweener> ShakeTweens::ShakeRotation(GameObject& object, const ShakeSettings& settings) {
    const Quaternion origin = object.GetTransform().localRotation;
    return Run(object, settings, [origin](GameObject& shaken, Vector3 offset) {
        shaken.GetTransform().localRotation = Multiply(origin, QuaternionFromEuler(offset));
    });
}

std::shared_ptr<Tweener> ShakeTweens::ShakeLocalPositionXY(GameObject& object, const ShakeSettings& settings) {
    const Vector3 origin = object.GetTransform().localPosition;
    return Run(object, settings, [origin](GameObject& shaken, Vector3 offset) {
        Vector3& position = shaken.GetTransform().localPosition;
        position.x = origin.x + offset.x;
        position.y = origin.y + offset.y;
    });
}

Quaternion QuaternionFromEuler(Vector3 degrees) {
    constexpr float toHalfRadians = std::numbers::pi_v<float> / 360.0F;
    const float cx = std::cos(degrees.x * toHalfRadians), sx = std::sin(degrees.x * toHalfRadians);
    const float cy = std::cos(degrees.y * toHalfRadians), sy = std::sin(degrees.y * toHalfRadians);
    const float cz = std::cos(degrees.z * toHalfRadians), sz = std::sin(degrees.z * toHalfRadians);
    const Quaternion qx{sx, 0, 0, cx};
    const Quaternion qy{0, sy, 0, cy};
    const Quaternion qz{0, 0, sz, cz};
    return Multiply(qy, Multiply(qx, qz));
}

Quaternion Multiply(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

}  // namespace Engine
