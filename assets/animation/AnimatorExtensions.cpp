/*
 * Passes value and trigger calls on to the animator that `Awake` finds on the same object, and
 * turns animation completion and self-destruction into events. Without an animator those calls do
 * nothing.
 */
#include "assets/animation/AnimatorExtensions.h"

#include "engine/animation/Animator.h"

namespace Varko::Framework::Animation {

void AnimatorExtensions::Awake() { animator = GetComponent<Engine::Animator>(); }

void AnimatorExtensions::OnAnimationComplete() {
    // Set before the event, so listeners already see it true.
    completed = true;
    onAnimationComplete.Invoke();
}

void AnimatorExtensions::SetValue(bool value) {
    if (animator) animator->SetBool(variableName, value);
}

void AnimatorExtensions::SetValue(float value) {
    if (animator) animator->SetFloat(variableName, value);
}

void AnimatorExtensions::SetTrigger() {
    if (animator) animator->SetTrigger(variableName);
}

void AnimatorExtensions::SetTrigger2() {
    if (animator) animator->SetTrigger(variable2Name);
}

void AnimatorExtensions::DestroySelf() {
    OnSelfDestroy.Invoke();
    Engine::Object::Destroy(&GetGameObject());
}

void AnimatorExtensions::OnDisable() {
    // Skipped when destruction is already requested, so `OnSelfDestroy` isn't raised again.
    if (DestroyOnDisable && !IsDestroyRequested() && !GetGameObject().IsDestroyRequested()) DestroySelf();
}

}  // namespace Varko::Framework::Animation
