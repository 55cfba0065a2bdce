/*
 * Each call starts one shake of the local position, passing the snapping choice on.
 */
#include "hud/effects/ShakeScale.h"

#include "engine/tween/Shake.h"

namespace Varko::FX {

void ShakeScale::WiggleScale() {
    Engine::ShakeTweens::ShakeLocalPositionXY(GetGameObject(), {duration, {strength, strength, strength}, vibrato, randomness, snapping, fadeOut});
}

}  // namespace Varko::FX
