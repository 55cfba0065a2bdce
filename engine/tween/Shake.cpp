/*
 * Runs shakes of a scene object as pooled tweens. Each public call goes through Run, which takes
 * an idle tween from a static pool or makes one, prepares it with the object's present pose and a
 * newly drawn path, and hands it to the default tween manager. Render then turns the tween's time
 * into a path offset and writes the stored pose plus that offset. The path ends at zero, so a
 * finished shake leaves the values it moved where they stood.
 */
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Engine {

namespace {

Vector3 Snap(Vector3 value) { return {std::round(value.x), std::round(value.y), std::round(value.z)}; }

/// What a shake moves, and where it stood.
enum class Shaken { Position, Rotation, PositionXY };

/// A shake's tween: the path and its target held in the tween, no callback of its own.
class ShakeTween final : public Tween {
public:
    ShakeTween() : Tween(Ease::Linear, 0) {}

    // Renew has to come first, because it clears the alive test set below it. The pose is read
    // here, at the call, and not at the first render, so a delay does not change what the shake
    // returns to.
    void Prepare(GameObject& object, const ShakeSettings& settings, Shaken shaken) {
        Renew(Ease::Linear, settings.duration);
        // Captures only the tween itself: held inside the function, no allocation.
        SetTargetAlive([this] { return m_target.Get() != nullptr; });
        m_target = Ref<GameObject>(&object);
        m_shaken = shaken;
        m_position = object.GetTransform().localPosition;
        m_rotation = object.GetTransform().localRotation;
        m_path.Draw(settings);
    }

protected:
    void Render(double, double time, bool, bool) override {
        if (!TargetAlive()) {
            KillInternal();
            return;
        }
        Apply(m_path.Evaluate(EasedProgressAt(time)));
    }

private:
    // Writes the stored pose plus the offset instead of adding to the current value, so offsets do
    // not pile up from frame to frame.
    void Apply(Vector3 offset) {
        GameObject* shaken = m_target.Get();
        if (shaken == nullptr) return;
        switch (m_shaken) {
            case Shaken::Position: shaken->GetTransform().localPosition = m_position + offset; return;
            case Shaken::Rotation:
                // The offset is the right-hand factor, so it is applied first and the object
                // trembles about its own axes.
                shaken->GetTransform().localRotation = Multiply(m_rotation, QuaternionFromEuler(offset));
                return;
            case Shaken::PositionXY: {
                Vector3& position = shaken->GetTransform().localPosition;
                position.x = m_position.x + offset.x;
                position.y = m_position.y + offset.y;
                return;
            }
        }
    }

    Ref<GameObject> m_target;
    Shaken m_shaken = Shaken::Position;
    Vector3 m_position{};
    Quaternion m_rotation{};
    ShakePath m_path;
};

std::vector<std::shared_ptr<ShakeTween>>& Pool() {
    static std::vector<std::shared_ptr<ShakeTween>> pool;
    return pool;
}

std::shared_ptr<Tween> Run(GameObject& object, const ShakeSettings& settings, Shaken shaken) {
    auto& pool = Pool();
    std::shared_ptr<ShakeTween> tween;
    for (const auto& kept : pool) {
        // Ended and held by nobody but the pool (the manager has let it go): the next shake's.
        if (kept.use_count() == 1 && !kept->IsActive()) {
            tween = kept;
            break;
        }
    }
    if (!tween) tween = pool.emplace_back(std::make_shared<ShakeTween>());
    tween->Prepare(object, settings, shaken);
    return TweenManager::Default().Run(std::move(tween));
}

}  // namespace

ShakePath::ShakePath(const ShakeSettings& settings) { Draw(settings); }

void ShakePath::Draw(const ShakeSettings& settings) {
    snapping = settings.snapping;
    points.clear();
    // At least two tremors, so one moving point lies between the zero ends. With vibrato 10 and a
    // duration of 0.25 the product 2.5 rounds to 3 tremors, which gives four points; a negative
    // vibrato counts as 0.
    const int tremors = std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(settings.vibrato, 0)) * settings.duration)));
    points.reserve(static_cast<std::size_t>(tremors) + 1);
    points.push_back({});
    float angle = Random::Range(0.0F, 360.0F);
    const float turn = std::clamp(settings.randomness, 0.0F, 180.0F);
    for (int i = 1; i < tremors; ++i) {
        // With 10 tremors the first inner point keeps 0.9 of the strength and the ninth 0.1.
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

// Needs a drawn path, which has at least three points. With 11 points a progress of 0.25 gives
// position 2.5, so the result lies halfway between points 2 and 3.
Vector3 ShakePath::Evaluate(float progress) const {
    const float at = std::clamp(progress, 0.0F, 1.0F) * static_cast<float>(points.size() - 1);
    // At progress 1 the position is the last index; holding the index one lower keeps index + 1
    // inside the vector, and t becomes 1.
    const auto index = std::min(static_cast<std::size_t>(at), points.size() - 2);
    const float t = at - static_cast<float>(index);
    const Vector3 value = points[index] + (points[index + 1] - points[index]) * t;
    return snapping ? Snap(value) : value;
}

std::shared_ptr<Tween> ShakeTweens::ShakePosition(GameObject& object, const ShakeSettings& settings) {
    return Run(object, settings, Shaken::Position);
}

std::shared_ptr<Tween> ShakeTweens::ShakeRotation(GameObject& object, const ShakeSettings& settings) {
    return Run(object, settings, Shaken::Rotation);
}

std::shared_ptr<Tween> ShakeTweens::ShakeLocalPositionXY(GameObject& object, const ShakeSettings& settings) {
    return Run(object, settings, Shaken::PositionXY);
}

Quaternion QuaternionFromEuler(Vector3 degrees) {
    // The formula needs half of each angle, hence 360 and not 180: 90 degrees becomes about 0.785
    // radians.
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
