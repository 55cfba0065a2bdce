/*
 * Moves an object by eased progress: Animate stores the path and resets the clock, and Update
 * advances it, sets the position and raises the events.
 */
#include "assets/effects/Mover.h"

#include <algorithm>

#include "engine/Time.h"

namespace Varko::Util {

float Mover::EaseInOut(float t) {
    t = std::clamp(t, 0.0F, 1.0F);
    return t * t * (3.0F - 2.0F * t);
}

void Mover::Animate(Engine::Vector3 start, Engine::Vector3 end, float seconds, Curve curveOrNull) {
    from = start;
    to = end;
    time = seconds;
    _bezier = false;
    curve = curveOrNull ? std::move(curveOrNull) : Curve(&EaseInOut);
    timePassed = 0;
    isAnimated = time > 0;
}

void Mover::Animate(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 control, float seconds, Curve curveOrNull) {
    // The straight form clears _bezier, so the flag must be set after this call.
    Animate(start, end, seconds, std::move(curveOrNull));
    bezier = control;
    _bezier = true;
}

void Mover::Stop() {
    isAnimated = false;
    onUpdate.Clear();
}

void Mover::Update() {
    if (!isAnimated) return;
    // Capping makes the last step land exactly on time, which the equality test below needs: with
    // time 1, 0.98 plus 0.05 gives 1.
    timePassed = std::min(timePassed + Engine::Time::DeltaTime(), time);
    const float k = std::clamp(curve(timePassed / time), 0.0F, 1.0F);
    auto& position = GetGameObject().GetTransform().localPosition;
    if (_bezier) {
        const float u = 1.0F - k;
        position.x = u * u * from.x + 2 * u * k * bezier.x + k * k * to.x;
        position.y = u * u * from.y + 2 * u * k * bezier.y + k * k * to.y;
    } else {
        position = from + (to - from) * k;
    }
    onUpdate.Invoke();
    if (timePassed == time) {
        // Cleared before the event, so that a listener can start the next move with Animate.
        isAnimated = false;
        onComplete.Invoke();
    }
}

}  // namespace Varko::Util
