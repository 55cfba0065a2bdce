/*
 * Both animator callbacks end in one check, which asks the counters of the current view context
 * whether the conditions hold and then starts the cross-fade. The context is fetched anew for each
 * check, so counters that appear while the state is playing are picked up by a later update.
 */
#include "core/views/widgets/ConditionalStateTransition.h"

#include "core/counters/Counters.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/animation/Animator.h"

namespace Varko::Framework {

void ConditionalStateTransition::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                              int layerIndex) {
    StateMachineBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
    // Checking on entry lets a condition that already holds switch without waiting for the first
    // update.
    TrySwitch(animator, layerIndex);
}

void ConditionalStateTransition::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                               int layerIndex) {
    (void)stateInfo;
    TrySwitch(animator, layerIndex);
}

void ConditionalStateTransition::TrySwitch(Engine::Animator& animator, int layerIndex) const {
    // Tested first, so a hook without a target costs no counter query.
    if (targetState.empty()) return;
    IViewContext* context = GameBehaviour::ContextOrNull();
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    // without counters only the empty condition can hold
    const bool holds = counters != nullptr ? counters->Query(conditions) : conditions.IsEmpty();
    if (holds) animator.CrossFade(targetState, normalizedDuration, layerIndex, normalizedOffset);
}

}  // namespace Varko::Framework
