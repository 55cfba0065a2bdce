/*
 * Hands the answer to the object's own animator as a bool; without an animator nothing happens.
 */
#include "hud/menu/JackpotSwitchAvailability.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace Varko::Hud {

void JackpotSwitchAvailability::Apply(bool canBeShowed) {
    if (auto* animator = GetGameObject().GetComponent<Engine::Animator>()) animator->SetBool("JackpotIsActive", canBeShowed);
}

}  // namespace Varko::Hud
