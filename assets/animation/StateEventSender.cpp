/*
 * Passes the four state callbacks on to components that implement the matching receiver interface.
 * Each callback hands its own list to `Send`, which lets `Fill` search the hierarchy while the
 * list is empty and then calls the receivers in list order. The lists hold plain component
 * references, so the interface is recovered by a cast at each send.
 */
#include "assets/animation/StateEventSender.h"

#include "engine/animation/Animator.h"

namespace Varko::Framework::Animation {
namespace {

template <typename Receiver>
void Fill(std::vector<Engine::Ref<Engine::Component>>& list, Engine::Animator& animator) {
    // An empty list means nothing was found yet, so without receivers the search is repeated at
    // each callback.
    if (!list.empty()) return;
    for (auto* component : animator.GetGameObject().GetComponentsInChildren<Engine::Component>(false)) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Receiver*>(component)) list.emplace_back(component);
    }
}

template <typename Receiver, typename Call>
void Send(std::vector<Engine::Ref<Engine::Component>>& list, Engine::Animator& animator, Call call) {
    Fill<Receiver>(list, animator);
    for (const auto& ref : list) {
        // Activity is tested only in `Fill`, so a component disabled later is still called. A null
        // reference fails the cast and is skipped.
        if (auto* receiver = dynamic_cast<Receiver*>(ref.Get())) call(*receiver);
    }
}

}  // namespace

void StateEventSender::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    Send<IReceiverOfEnterState>(receiversOfEnterState, animator, [&](IReceiverOfEnterState& r) {
        // Each receiver gets a copy of its own, which lives only for this call and must not be
        // kept by reference.
        const Engine::AnimatorStateInfo copy = stateInfo;
        r.OnStateEnter(animator, copy, layerIndex);
    });
}

void StateEventSender::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    Send<IReceiverOfUpdateState>(receiversOfUpdateState, animator, [&](IReceiverOfUpdateState& r) {
        const Engine::AnimatorStateInfo copy = stateInfo;
        r.OnStateUpdate(animator, copy, layerIndex);
    });
}

void StateEventSender::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    Send<IReceiverOfExitState>(receiversOfExitState, animator, [&](IReceiverOfExitState& r) {
        const Engine::AnimatorStateInfo copy = stateInfo;
        r.OnStateExit(animator, copy, layerIndex);
    });
}

void StateEventSender::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    Send<IReceiverOfMoveState>(receiversOfMoveState, animator, [&](IReceiverOfMoveState& r) {
        const Engine::AnimatorStateInfo copy = stateInfo;
        r.OnStateMove(animator, copy, layerIndex);
    });
}

}  // namespace Varko::Framework::Animation
