/*
 * Watches a state's progress each update and tells the animator's object once that the animation
 * has ended, with the state's exit as the fallback.
 */
#include "assets/animation/AnimationCompleteHandler.h"

#include "assets/animation/IAnimationComplete.h"
#include "engine/animation/Animator.h"

namespace Varko::Framework::Animation {

void AnimationCompleteHandler::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                             int layerIndex) {
    // Time keeps growing past 1 in a looping state, so `reported` stops repeats at 1.1 or 2.0.
    if (!reported && stateInfo.normalizedTime >= 1.0F && !animator.IsInTransition(layerIndex)) {
        ReportAnimationComplete(animator);
    }
}

void AnimationCompleteHandler::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // A state left at 0.4 reports here; clearing the flag afterwards readies the next pass.
    if (!reported) ReportAnimationComplete(animator);
    reported = false;
}

void AnimationCompleteHandler::ReportAnimationComplete(Engine::Animator& animator) {
    auto& object = animator.GetGameObject();
    for (auto* component : object.AllComponents()) {
        if (auto* complete = dynamic_cast<IAnimationComplete*>(component)) {
            complete->OnAnimationComplete();
            break;
        }
    }
    if (destroyOnComplete) Engine::Object::Destroy(&object);
    reported = true;
}

}  // namespace Varko::Framework::Animation
