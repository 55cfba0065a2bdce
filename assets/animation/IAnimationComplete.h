#pragma once
// The end-of-animation contract and the animator-state receivers.

#include "assets/utils/SerializableEvent.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace Varko::Framework::Animation {

/// Something whose animation ends and can be waited for.
class IAnimationComplete {
public:
    virtual ~IAnimationComplete() = default;
    /// Raised at the end of the animation.
    [[nodiscard]] virtual Util::SerializableEvent<>& OnAnimationCompleteEvent() = 0;
    /// Called when the animation ends.
    virtual void OnAnimationComplete() = 0;
    [[nodiscard]] virtual bool Completed() const = 0;
};

class IReceiverOfEnterState {
public:
    virtual ~IReceiverOfEnterState() = default;
    virtual void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

class IReceiverOfUpdateState {
public:
    virtual ~IReceiverOfUpdateState() = default;
    virtual void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

class IReceiverOfExitState {
public:
    virtual ~IReceiverOfExitState() = default;
    virtual void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

class IReceiverOfMoveState {
public:
    virtual ~IReceiverOfMoveState() = default;
    virtual void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) = 0;
};

}  // namespace Varko::Framework::Animation
