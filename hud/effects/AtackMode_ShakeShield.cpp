/*
 * Turns a held request into a single shake: `isShake` marks the request as served until
 * `startShake` is cleared, and a request set and cleared between two updates goes unseen.
 */
#include "hud/effects/AtackMode_ShakeShield.h"

#include "engine/tween/Shake.h"

namespace Varko::FX {

void AtackMode_ShakeShield::Update() {
    if (startShake && !isShake) {
        isShake = true;
        ++shakes;
        Engine::ShakeTweens::ShakePosition(GetGameObject(), {duration, {strength, strength, strength}, vibrato, 90, false, true});
    } else if (isShake && !startShake) {
        isShake = false;
    }
}

}  // namespace Varko::FX
