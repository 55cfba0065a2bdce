/*
 * Plays the booster's "Effect" trigger, or does nothing when no animator is set.
 */
#include "slot/bonuses/views/GoldBooster.h"

#include "engine/animation/Animator.h"

namespace Varko::Bonuses {

void GoldBooster::AnimateBooster() {
    if (Engine::Animator* shown = animator.Get()) shown->SetTrigger("Effect");
}

}  // namespace Varko::Bonuses
