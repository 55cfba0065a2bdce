/*
 * Plays a named animation after random waits; `HideObject` cancels the pending wait and sets the
 * flag that ends any loop started later.
 */
#include "hud/effects/AnimationStartRandomDelay.h"

#include "engine/animation/Animator.h"

namespace Varko::FX {

void AnimationStartRandomDelay::HideObject() {
    StopAllRoutines();
    hide = true;
}

void AnimationStartRandomDelay::Repeat() {
    if (auto* anim = GetComponent<Engine::Animator>()) anim->Play(animationName);
}

}  // namespace Varko::FX
