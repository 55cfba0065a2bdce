/*
 * Handles animator state events by writing animator parameters, moving or toggling objects, or
 * destroying them. The handlers for enter, update and exit reach the scene through the animator
 * they are given. DestroyOnDisable and UpdateBoolOnUpdate also carry state from one event to a
 * later one, so what they do depends on which events came before.
 */
#include "assets/animation/StateParameterBehaviours.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Varko::Framework::Animation {

void DestroyOnExit::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Engine::Object::Destroy(&animator.GetGameObject());
}

void DestroyOnDisable::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    go = &animator.GetGameObject();
}

void DestroyOnDisable::OnDisable() {
    // No animator is passed here, so the object comes from the last state enter; if the state was
    // never entered, nothing is destroyed.
    if (go) Engine::Object::Destroy(go.Get());
}

void UpdateBoolOnEnter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetBool(fieldName, value);
}

void PlaceOnEnter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Taken by reference so that the assignment below changes the transform itself; the other axis
    // keeps its value.
    auto& position = animator.GetGameObject().GetTransform().localPosition;
    (axis == Axis::X ? position.x : position.y) = value;
}

void ShowGroupOnEnter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Engine::GameObject* child = childPath.empty() ? &animator.GetGameObject() : animator.GetGameObject().Find(childPath);
    // A path that finds no child, or an object without a canvas group, changes nothing.
    if (auto* group = child != nullptr ? child->GetComponent<Engine::CanvasGroup>() : nullptr) Apply(*group, shown);
}

void SetActiveOnEnter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (Engine::GameObject* child = animator.GetGameObject().Find(childPath)) child->SetActive(active);
}

void ShowGroupOnEnter::Apply(Engine::CanvasGroup& group, bool shown) {
    group.SetAlpha(shown ? 1.0F : 0.0F);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

void UpdateBoolOnExit::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetBool(fieldName, value);
}

void UpdateBoolOnUpdate::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layer) {
    if (layer != layerIndex || reported) return;
    // With a threshold of 0.5, an update at 0.48 does nothing and one at 0.53 sets the bool;
    // during a transition it waits for a later update.
    if (stateInfo.normalizedTime >= normalizedTime && !animator.IsInTransition(layerIndex)) {
        animator.SetBool(fieldName, value);
        reported = true;
    }
}

void UpdateBoolOnUpdate::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) { reported = false; }

void UpdateIntegerOnExit::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetInteger(fieldName, value);
}

void UpdateTriggerOnExit::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (triggered) {
        animator.SetTrigger(TriggerName);
    } else {
        animator.ResetTrigger(TriggerName);
    }
}

}  // namespace Varko::Framework::Animation

void AnimationRandomizer::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetKeepAnimatorStateOnDisable(keepAnimatorControllerStateOnDisable);
    // Both ends included: a draw in [0, 1] scaled onto the range.
    const float t = static_cast<float>(Engine::Random::NextUInt()) / 4294967295.0F;
    const float delay = minDelayTime + (maxDelayTime - minDelayTime) * t;
    // A range of 2 to 4 with t = 0.5 gives a delay of 3 and a speed of about 0.33; the floor keeps
    // a zero delay from dividing by zero.
    animator.SetFloat("SpeedMult", 1.0F / std::max(0.0001F, delay));
    animator.SetInteger("Animation", Engine::Random::Range(0, animationsCount));
}
