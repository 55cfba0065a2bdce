/*
 * Stores the marker's state and mirrors it into the animator's "State" integer, so that enabling
 * can push the stored value again.
 */
#include "progression/tutorial/HintObject.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace Varko::Tutorial {

void HintObject::Awake() {
    // A state set before Awake is dropped here.
    state = HintObjectState::None;
    animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
}

void HintObject::SetState(HintObjectState value) {
    state = value;
    if (Engine::Animator* a = animator.Get()) a->SetInteger("State", static_cast<int>(value));
}

void HintObject::OnEnable() { SetState(state); }

void HintObject::Start() {
    if (showOnStart) StartRoutine(ShowAfterDelay());
}

Engine::Routine HintObject::ShowAfterDelay() {
    // A delay of zero or less shows the hint without waiting.
    if (showDelay > 0) co_await Engine::WaitForSecondsRealtime(showDelay);
    SetState(HintObjectState::Shown);
}

}  // namespace Varko::Tutorial
