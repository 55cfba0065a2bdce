#pragma once
// Shakes: a value that trembles around where it stood and comes back to it.

#include <memory>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class GameObject;
class Tween;

/// The settings of a shake: `vibrato` tremors per second, each of `strength` on its axis (faded
/// to nothing over the shake with `fadeOut`); a tremor's direction turns at most `randomness`
/// degrees from the one before; `snapping` rounds the values to whole numbers.
struct ShakeSettings {
    float duration = 1;
    Vector3 strength{1, 1, 1};
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};

/// The tremor offsets of one shake, drawn from the engine's seeded source: the first and the last
/// are zero. Evaluated at a progress from 0 to 1, straight between the points.
class ShakePath final {
public:
    explicit ShakePath(const ShakeSettings& settings);
    ShakePath() = default;
    /// Draws a new path, reusing this one's storage.
    void Draw(const ShakeSettings& settings);
    [[nodiscard]] Vector3 Evaluate(float progress) const;
    [[nodiscard]] const std::vector<Vector3>& Points() const { return points; }

private:
    std::vector<Vector3> points;
    bool snapping = false;
};

/// Shake tweens of a scene object on the default tween manager (linear, over the duration); each
/// dies quietly with its object and leaves the value where it started. A shake that has ended and
/// is held by nobody is kept and runs the next shake, so an effect that shakes again and again
/// allocates nothing once its first shakes ran. Main thread only.
class ShakeTweens final {
public:
    ShakeTweens() = delete;
    /// The local position.
    static std::shared_ptr<Tween> ShakePosition(GameObject& object, const ShakeSettings& settings);
    /// The local rotation, `strength` in degrees per axis.
    static std::shared_ptr<Tween> ShakeRotation(GameObject& object, const ShakeSettings& settings);
    /// The local position on x and y only (z stays).
    static std::shared_ptr<Tween> ShakeLocalPositionXY(GameObject& object, const ShakeSettings& settings);
};

/// A rotation from Euler angles in degrees (z, then x, then y).
[[nodiscard]] Quaternion QuaternionFromEuler(Vector3 degrees);
/// The product a × b (b applied first).
[[nodiscard]] Quaternion Multiply(Quaternion a, Quaternion b);

}  // namespace Engine
