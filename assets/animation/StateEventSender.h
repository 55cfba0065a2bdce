#pragma once
// Forwards its state's callbacks to the receivers on the animator's object and below.

#include <vector>

#include "assets/animation/IAnimationComplete.h"
#include "engine/scene/Object.h"

namespace Varko::Framework::Animation {

/// Each receiver list is looked up on the first callback of its kind that finds one (active
/// components of the animator's object and its descendants) and never refreshed afterwards. A
/// receiver's exception ends the pass and propagates.
class StateEventSender : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(StateEventSender)

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    template <typename Receiver>
    using Receivers = std::vector<Engine::Ref<Engine::Component>>;

    Receivers<IReceiverOfEnterState> receiversOfEnterState;
    Receivers<IReceiverOfUpdateState> receiversOfUpdateState;
    Receivers<IReceiverOfExitState> receiversOfExitState;
    Receivers<IReceiverOfMoveState> receiversOfMoveState;
};

}  // namespace Varko::Framework::Animation
