/*
 * Supplies the action for the base class's random wait loop: it plays the named state, or skips
 * that round when the animator reference is empty.
 */
#include "hud/effects/LightSweepController.h"

#include "engine/animation/Animator.h"

namespace Varko::FX {

void LightSweepController::Repeat() {
    if (Engine::Animator* anim = lightSweepAnim.Get()) anim->Play(animationName);
}

void LightSweepController::OnCloned(const Engine::CloneMap& map) { lightSweepAnim = map.Map(lightSweepAnim); }

}  // namespace Varko::FX
