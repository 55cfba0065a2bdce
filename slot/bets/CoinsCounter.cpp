/*
 * Drives the score line's animator through a single trigger, which ShowInfo sets and HideInfo
 * withdraws.
 */
#include "slot/bets/CoinsCounter.h"

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Bandit {

void CoinsCounter::Awake() { animator = GetComponent<Engine::Animator>(); }

void CoinsCounter::ShowInfo() {
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("showed");
}

void CoinsCounter::HideInfo() {
    if (Engine::Animator* anim = animator.Get()) anim->ResetTrigger("showed");
}

// Each reference goes through the clone map, including the animator that Awake found, so that a
// copy can refer to its own parts.
void CoinsCounter::OnCloned(const Engine::CloneMap& map) {
    textField = map.Map(textField);
    textEffect = map.Map(textEffect);
    animator = map.Map(animator);
}

}  // namespace Varko::Bandit
