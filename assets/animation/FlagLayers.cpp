#include "assets/animation/FlagLayers.h"

#include <set>
#include <string>
#include <vector>

#include "assets/animation/StateParameterBehaviours.h"

namespace Varko::Framework::Animation {

using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;

std::set<std::string> ReadParameters(const Engine::AnimatorController& controller) {
    std::set<std::string> read;
    const auto add = [&](const std::vector<Engine::AnimatorStateTransition>& transitions) {
        for (const auto& transition : transitions) {
            for (const auto& condition : transition.conditions) read.insert(condition.parameter);
        }
    };
    for (const auto& layer : controller.layers) {
        add(layer.anyStateTransitions);
        for (const auto& state : layer.states) {
            add(state.transitions);
            if (!state.speedParameter.empty()) read.insert(state.speedParameter);
        }
    }
    return read;
}

void AddFlagLayers(Engine::AnimatorController& controller) {
    const std::set<std::string> read = ReadParameters(controller);
    // The flags' layers never take the first place, where views play and read their own states.
    if (controller.layers.empty()) controller.AddLayer("Base Layer").AddState("Idle");
    // Copied first: adding layers does not touch the parameters, but the loop must not see them change.
    const std::vector<Engine::AnimatorControllerParameter> parameters = controller.parameters;
    for (const auto& parameter : parameters) {
        if (read.count(parameter.name) != 0) continue;
        auto& layer = controller.AddLayer(parameter.name);
        switch (parameter.type) {
            case AnimatorControllerParameterType::Bool:
                layer.AddState("Off").AddTransition("On").When(AnimatorConditionMode::If, parameter.name);
                layer.AddState("On").AddTransition("Off").When(AnimatorConditionMode::IfNot, parameter.name);
                break;
            case AnimatorControllerParameterType::Trigger: {
                layer.AddState("Idle").AddTransition(parameter.name).When(AnimatorConditionMode::If, parameter.name);
                auto& fired = layer.AddState(parameter.name, Engine::AnimationClip::Create(parameter.name, 0.1F));
                fired.AddTransition("Idle").hasExitTime = true;
                break;
            }
            case AnimatorControllerParameterType::Int:
            case AnimatorControllerParameterType::Float:
                layer.AddState("Off").AddTransition("On").When(AnimatorConditionMode::NotEqual, parameter.name, 0);
                layer.AddState("On").AddTransition("Off").When(AnimatorConditionMode::Equals, parameter.name, 0);
                break;
        }
    }
}

void AddShowLayer(Engine::AnimatorController& controller, const std::string& parameter, const std::string& childPath, bool shownWhenSet) {
    AddShowLayer(controller, parameter, std::vector<std::string>{childPath}, shownWhenSet);
}

void AddShowLayer(Engine::AnimatorController& controller, const std::string& parameter, const std::vector<std::string>& childPaths,
                  bool shownWhenSet) {
    auto& layer = controller.AddLayer(parameter);
    const AnimatorConditionMode toShown = shownWhenSet ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
    const AnimatorConditionMode toHidden = shownWhenSet ? AnimatorConditionMode::IfNot : AnimatorConditionMode::If;
    auto& hidden = layer.AddState("Hidden");
    for (const std::string& path : childPaths) hidden.AddBehaviour<ShowGroupOnEnter>(path, false);
    hidden.AddTransition("Shown").When(toShown, parameter);
    auto& shown = layer.AddState("Shown");
    for (const std::string& path : childPaths) shown.AddBehaviour<ShowGroupOnEnter>(path, true);
    shown.AddTransition("Hidden").When(toHidden, parameter);
    layer.defaultState = shownWhenSet ? 0 : 1;
}

void AddShowHideLayer(Engine::AnimatorController& controller, const std::string& name, const std::string& show, const std::string& hide,
                      const std::string& childPath) {
    auto& layer = controller.AddLayer(name);
    auto& hidden = layer.AddState("Hidden");
    hidden.AddBehaviour<ShowGroupOnEnter>(childPath, false);
    hidden.AddTransition("Shown").When(AnimatorConditionMode::If, show);
    // A repeated trigger is taken where it changes nothing, so it cannot wait to undo the next one.
    if (!hide.empty()) hidden.AddTransition("Hidden").When(AnimatorConditionMode::If, hide);
    auto& shown = layer.AddState("Shown");
    shown.AddBehaviour<ShowGroupOnEnter>(childPath, true);
    if (!hide.empty()) shown.AddTransition("Hidden").When(AnimatorConditionMode::If, hide);
    shown.AddTransition("Shown").When(AnimatorConditionMode::If, show);
}

Engine::AnimatorControllerLayer& AddValueLayer(Engine::AnimatorController& controller, const std::string& parameter,
                                               const std::vector<std::string>& states) {
    auto& layer = controller.AddLayer(parameter);
    for (std::size_t value = 0; value < states.size(); ++value) {
        layer.AddState(states[value]);
        layer.AddAnyStateTransition(states[value]).When(AnimatorConditionMode::Equals, parameter, static_cast<float>(value));
    }
    return layer;
}

}  // namespace Varko::Framework::Animation
