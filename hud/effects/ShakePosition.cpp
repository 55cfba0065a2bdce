/*
 * Shakes x and y with equal strength and leaves z at 0.
 */
#include "hud/effects/ShakePosition.h"

#include "engine/tween/Shake.h"

namespace Varko::FX {

void ShakePosition::Repeat() {
    Engine::ShakeTweens::ShakePosition(GetGameObject(), {duration, {strength, strength, 0}, vibrato, randomness, false, fadeOut});
}

}  // namespace Varko::FX
