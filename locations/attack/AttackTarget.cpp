/*
 * Passes the tap target's visibility and delay to its animator, which holds the only copy of that
 * state.
 */
#include "locations/attack/AttackTarget.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace Varko::Locations {

void AttackTarget::SetShowed(bool showed) {
    if (Engine::Animator* view = targetView.Get()) view->SetBool(SHOWED, showed);
}

void AttackTarget::SetDelay(float seconds) {
    if (Engine::Animator* view = targetView.Get()) view->SetFloat(DELAY, seconds);
}

// Without an animator this is false even after `SetShowed(true)`.
bool AttackTarget::Showed() const {
    const Engine::Animator* view = targetView.Get();
    return view != nullptr && view->GetBool(SHOWED);
}

void AttackTarget::OnCloned(const Engine::CloneMap& map) {
    targetView = map.Map(targetView);
    button = map.Map(button);
}

}  // namespace Varko::Locations
