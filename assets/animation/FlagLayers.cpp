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

void AddShowLayer(Engine::AnimatorController& controller, const std::string& parameter, const std::string& whileSet,
                  const std::string& whileClear, int shownAt) {
    if (controller.layers.empty()) controller.AddLayer("Base Layer").AddState("Idle");
    bool isBool = true;
    for (const auto& known : controller.parameters) {
        if (known.name == parameter) isBool = known.type == AnimatorControllerParameterType::Bool;
    }
    auto& layer = controller.AddLayer(parameter);
    // Both states first: adding a state may move the ones before it.
    layer.AddState("Hidden");
    layer.AddState("Shown");
    auto& hidden = layer.states[layer.states.size() - 2];
    auto& shown = layer.states.back();
    hidden.AddBehaviour<ShowGroupOnEnter>(whileSet, false);
    shown.AddBehaviour<ShowGroupOnEnter>(whileSet, true);
    if (!whileClear.empty()) {
        hidden.AddBehaviour<ShowGroupOnEnter>(whileClear, true);
        shown.AddBehaviour<ShowGroupOnEnter>(whileClear, false);
    }
    const auto threshold = static_cast<float>(shownAt);
    if (isBool) {
        hidden.AddTransition("Shown").When(AnimatorConditionMode::If, parameter);
        shown.AddTransition("Hidden").When(AnimatorConditionMode::IfNot, parameter);
    } else {
        hidden.AddTransition("Shown").When(AnimatorConditionMode::Equals, parameter, threshold);
        shown.AddTransition("Hidden").When(AnimatorConditionMode::NotEqual, parameter, threshold);
    }
}

}  // namespace Varko::Framework::Animation
