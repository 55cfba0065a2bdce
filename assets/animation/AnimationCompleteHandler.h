#pragma once
// Reports the end of its state's animation, once per pass through the state.

#include "engine/animation/StateMachineBehaviour.h"

namespace Varko::Framework::Animation {

/// Reports when the state's normalized time first reaches 1 outside a transition, or at the
/// latest when the state is left; the first `IAnimationComplete` of the animator's object gets
/// `OnAnimationComplete`, and with `destroyOnComplete` the object is destroyed.
class AnimationCompleteHandler : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(AnimationCompleteHandler)

    bool destroyOnComplete = false;

    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void ReportAnimationComplete(Engine::Animator& animator);

private:
    bool reported = false;
};

}  // namespace Varko::Framework::Animation
