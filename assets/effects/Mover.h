#pragma once
// Moves its object's local position from one point to another over a time along an easing curve.

#include <functional>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Varko::Util {

/// idle → moving (`Animate`) → idle at the end (`onComplete` once) or on `Stop` (which drops the
/// `onUpdate` subscribers and leaves the object where it is). A time of 0 or less does not start.
/// The curved form follows the quadratic Bezier from `from` through the control point to `to`
/// by the eased progress, keeping the current depth.
class Mover : public Engine::Component {
public:
    ENGINE_CLONEABLE(Mover)
    Mover() = default;
    /// A copy starts idle, without subscribers.
    Mover(const Mover& other) : Component(other) {}

    using Curve = std::function<float(float)>;

    Engine::Event<> onUpdate;
    Engine::Event<> onComplete;

    void Animate(Engine::Vector3 from, Engine::Vector3 to, float time, Curve curveOrNull = nullptr);
    void Animate(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 bezier, float time, Curve curveOrNull = nullptr);
    void Stop();
    [[nodiscard]] bool IsAnimated() const { return isAnimated; }
    void SetIsAnimated(bool value) { isAnimated = value; }

    /// 3t² − 2t³: eases in and out between (0, 0) and (1, 1).
    [[nodiscard]] static float EaseInOut(float t);

protected:
    void Update() override;

private:
    Curve curve;
    Engine::Vector3 from{};
    Engine::Vector3 to{};
    float time = 0;
    float timePassed = 0;
    Engine::Vector3 bezier{};
    bool _bezier = false;
    bool isAnimated = false;
};

}  // namespace Varko::Util
