/*
 * Builds animator layers from a controller's parameters and works out which parameters are read,
 * and by what. `AddFlagLayers` gives each unread parameter a tagged layer, and
 * `ReadOnlyByFlagLayers` later tells those layers from the rest by that tag. The show,
 * show-at-value and switch builders all go through `AddPartsLayer`, whose states carry the
 * `ShowGroupOnEnter` behaviours. Order matters: `AddFlagLayers` sees only what the controller
 * reads at the time of the call, so layers that give a parameter a real effect belong before it.
 */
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
            // An empty name stands for no speed parameter; without the test the result would
            // contain an empty string.
            if (!state.speedParameter.empty()) read.insert(state.speedParameter);
        }
    }
    return read;
}

namespace {

// A layer without states is refused explicitly, since the loop would otherwise accept it with
// nothing checked. Any-state transitions rule a layer out as well, because `AddFlagLayers` makes
// none.
bool IsFlagLayer(const Engine::AnimatorControllerLayer& layer) {
    if (layer.states.empty() || !layer.anyStateTransitions.empty()) return false;
    for (const auto& state : layer.states) {
        if (state.tag != kFlagLayerTag) return false;
    }
    return true;
}

}  // namespace

// Sorts each layer's reads into one of two sets and then subtracts, so a parameter read by both a
// flag layer and another layer is left out. A parameter that nothing reads lands in neither set
// and is not returned either.
std::set<std::string> ReadOnlyByFlagLayers(const Engine::AnimatorController& controller) {
    std::set<std::string> byFlagLayers;
    std::set<std::string> byOthers;
    for (const auto& layer : controller.layers) {
        std::set<std::string>& into = IsFlagLayer(layer) ? byFlagLayers : byOthers;
        for (const auto& t : layer.anyStateTransitions) {
            for (const auto& condition : t.conditions) into.insert(condition.parameter);
        }
        for (const auto& state : layer.states) {
            for (const auto& t : state.transitions) {
                for (const auto& condition : t.conditions) into.insert(condition.parameter);
            }
            if (!state.speedParameter.empty()) into.insert(state.speedParameter);
        }
    }
    for (const std::string& name : byOthers) byFlagLayers.erase(name);
    return byFlagLayers;
}

void AddFlagLayers(Engine::AnimatorController& controller) {
    // Taken once, before any layer is added, so the layers made in the loop do not count as
    // readers. A second call finds those parameters read and adds nothing for them.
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
                // Each chain is done with its state before the next `AddState`, which may move the
                // states already there. Targets are given by name, so a transition can point to a
                // state that is added later.
                layer.AddState("Off").AddTransition("On").When(AnimatorConditionMode::If, parameter.name);
                layer.AddState("On").AddTransition("Off").When(AnimatorConditionMode::IfNot, parameter.name);
                break;
            case AnimatorControllerParameterType::Trigger: {
                layer.AddState("Idle").AddTransition(parameter.name).When(AnimatorConditionMode::If, parameter.name);
                auto& fired = layer.AddState(parameter.name, Engine::AnimationClip::Create(parameter.name, 0.1F));
                // No condition is set here: the state is left by exit time, so the layer returns
                // to "Idle" by itself once the short clip has played.
                fired.AddTransition("Idle").hasExitTime = true;
                break;
            }
            case AnimatorControllerParameterType::Int:
            case AnimatorControllerParameterType::Float:
                // Zero is the only "Off" value: an int of 3 or of -1 turns the layer "On" alike.
                layer.AddState("Off").AddTransition("On").When(AnimatorConditionMode::NotEqual, parameter.name, 0);
                layer.AddState("On").AddTransition("Off").When(AnimatorConditionMode::Equals, parameter.name, 0);
                break;
        }
        // All states need the tag, because `IsFlagLayer` rejects a layer as soon as one state
        // lacks it.
        for (auto& state : layer.states) state.tag = kFlagLayerTag;
    }
}

namespace {

/// The parts a show layer's states set: those seen while the flag is set, and those seen while it
/// is clear.
struct ShownParts {
    std::vector<std::string> whileSet;
    std::vector<std::string> whileClear;
};

/// "Hidden" and "Shown" on a layer named after `parameter`; "Shown" holds while the flag is set (a
/// bool that holds, an int equal to `value`), or while it is clear when `shownWhenSet` is false.
void AddPartsLayer(Engine::AnimatorController& controller, const std::string& parameter, const ShownParts& parts, bool shownWhenSet,
                   int value) {
    // A parameter the controller does not declare counts as a bool. A declared one of any other
    // type is compared with `value` instead.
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
    // Each path gets a behaviour in both states with opposite settings, so entering either state
    // sets the part outright and does not depend on what was shown before.
    for (const std::string& path : parts.whileSet) {
        hidden.AddBehaviour<ShowGroupOnEnter>(path, false);
        shown.AddBehaviour<ShowGroupOnEnter>(path, true);
    }
    for (const std::string& path : parts.whileClear) {
        hidden.AddBehaviour<ShowGroupOnEnter>(path, true);
        shown.AddBehaviour<ShowGroupOnEnter>(path, false);
    }
    // Adds the condition for the flag being set or clear. For an int with `value` 2, `set` gives
    // Equals 2 and its opposite NotEqual 2, so the layer's two transitions never hold at the same
    // time.
    const auto when = [&](Engine::AnimatorStateTransition& transition, bool set) {
        if (isBool) {
            transition.When(set ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, parameter);
        } else {
            transition.When(set ? AnimatorConditionMode::Equals : AnimatorConditionMode::NotEqual, parameter, static_cast<float>(value));
        }
    };
    when(hidden.AddTransition("Shown"), shownWhenSet);
    when(shown.AddTransition("Hidden"), !shownWhenSet);
    // Index 0 is "Hidden" and 1 is "Shown", in the order they were added above. The start state is
    // the one that belongs to a clear flag, so a part shown while the flag is clear starts out
    // shown.
    layer.defaultState = shownWhenSet ? 0 : 1;
}

}  // namespace

void AddShowLayer(Engine::AnimatorController& controller, const std::string& parameter, const std::string& childPath, bool shownWhenSet) {
    // The 1 only matters when the parameter is not a bool.
    AddPartsLayer(controller, parameter, {{childPath}, {}}, shownWhenSet, 1);
}

void AddShowLayer(Engine::AnimatorController& controller, const std::string& parameter, const std::vector<std::string>& childPaths,
                  bool shownWhenSet) {
    AddPartsLayer(controller, parameter, {childPaths, {}}, shownWhenSet, 1);
}

void AddShowAtValueLayer(Engine::AnimatorController& controller, const std::string& parameter, int value, const std::string& childPath) {
    AddPartsLayer(controller, parameter, {{childPath}, {}}, true, value);
}

void AddSwitchLayer(Engine::AnimatorController& controller, const std::string& parameter, const std::string& whileSet,
                    const std::string& whileClear) {
    // "Hidden" is here the state in which the `whileClear` part is seen, and the layer starts in
    // it.
    AddPartsLayer(controller, parameter, {{whileSet}, {whileClear}}, true, 1);
}

void AddShowHideLayer(Engine::AnimatorController& controller, const std::string& name, const std::string& show, const std::string& hide,
                      const std::string& childPath) {
    auto& layer = controller.AddLayer(name);
    auto& hidden = layer.AddState("Hidden");
    hidden.AddBehaviour<ShowGroupOnEnter>(childPath, false);
    hidden.AddTransition("Shown").When(AnimatorConditionMode::If, show);
    // A repeated trigger is taken where it changes nothing, so it cannot wait to undo the next one.
    if (!hide.empty()) hidden.AddTransition("Hidden").When(AnimatorConditionMode::If, hide);
    // `hidden` must not be used from here on, since adding this state may move it.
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
        // The index is the value: with two states, 0 enters the first and 1 the second. A value of
        // 2 or -1 matches no transition, so the layer stays in the state it was in.
        layer.AddAnyStateTransition(states[value]).When(AnimatorConditionMode::Equals, parameter, static_cast<float>(value));
    }
    return layer;
}

}  // namespace Varko::Framework::Animation
