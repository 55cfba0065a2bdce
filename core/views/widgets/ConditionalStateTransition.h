#pragma once

#include <string>

#include "core/counters/CounterQuery.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace Varko::Framework {

/// A hook on an animation state that cross-fades to `targetState` (same layer, over
/// `normalizedDuration`, starting at `normalizedOffset`) as soon as `conditions` hold, checked
/// when the state is entered and on each of its updates. An empty target never switches.
class ConditionalStateTransition : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(ConditionalStateTransition)

    Core::CounterQuery conditions;
    std::string targetState;
    float normalizedOffset = 0.0f;
    float normalizedDuration = 0.0f;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    void TrySwitch(Engine::Animator& animator, int layerIndex) const;
};

}  // namespace Varko::Framework
