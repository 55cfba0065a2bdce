/*
 * Polls a flag once per frame; clearing it first makes each request start one shake.
 */
#include "hud/effects/ShakeRotation.h"

#include "engine/tween/Shake.h"

namespace Varko::FX {

void ShakeRotation::Update() {
    if (!start) return;
    start = false;
    Engine::ShakeTweens::ShakeRotation(GetGameObject(), {duration, {strength, strength, strength}, vibrato, randomness, false, fadeOut});
}

}  // namespace Varko::FX
