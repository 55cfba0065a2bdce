#pragma once
// Animator controllers: parameters, layers of states with clips, transitions and state behaviours.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

class Animator;
class StateMachineBehaviour;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

/// One test of a transition: a bool or trigger is set (`If`) or not (`IfNot`), a number compares
/// with the threshold.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

/// A transition to `destination`, taken when all conditions hold and, with an exit time, when the
/// source state's normalised time passes `exitTime` (each loop, for an exit time below 1).
/// Triggers used by its conditions are reset when it is taken.
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0F;
    bool hasFixedDuration = true;
    float duration = 0;  // seconds, or a fraction of the source state's length
    float offset = 0;    // normalised start time in the destination

    AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0) {
        conditions.push_back({mode, std::move(parameter), threshold});
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    std::string tag;
    AnimationClipPtr clip;  // none: an empty state of one second
    float speed = 1.0F;
    /// A float parameter that multiplies the speed, when not empty.
    std::string speedParameter;
    std::vector<AnimatorStateTransition> transitions;
    /// Prototypes; every animator runs its own copies.
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

    AnimatorStateTransition& AddTransition(std::string destination) {
        transitions.push_back(AnimatorStateTransition{});
        transitions.back().destination = std::move(destination);
        return transitions.back();
    }
    template <typename T, typename... Args>
    T& AddBehaviour(Args&&... args) {
        auto behaviour = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *behaviour;
        behaviours.push_back(std::move(behaviour));
        return ref;
    }
    /// Length in seconds (1 for an empty state or a clip without length).
    [[nodiscard]] float Length() const { return clip && clip->length > 0 ? clip->length : 1.0F; }
    [[nodiscard]] bool Loops() const { return clip && clip->loop; }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0F;
    std::vector<AnimatorState> states;
    /// Index in `states`; the first state when out of range.
    int defaultState = 0;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    AnimatorState& AddState(std::string stateName, AnimationClipPtr clip = nullptr) {
        states.push_back(AnimatorState{});
        states.back().name = std::move(stateName);
        states.back().clip = std::move(clip);
        return states.back();
    }
    [[nodiscard]] int FindState(std::string_view stateName) const {
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == stateName) return static_cast<int>(i);
        }
        return -1;
    }
    AnimatorStateTransition& AddAnyStateTransition(std::string destination) {
        anyStateTransitions.push_back(AnimatorStateTransition{});
        anyStateTransitions.back().destination = std::move(destination);
        return anyStateTransitions.back();
    }
};

/// The shared description an animator runs. Built by project data (or tests); not changed while
/// animators use it.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return m_name; }
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    AnimatorControllerLayer& AddLayer(std::string name) {
        layers.push_back(AnimatorControllerLayer{});
        layers.back().name = std::move(name);
        return layers.back();
    }
    AnimatorController& AddParameter(std::string name, AnimatorControllerParameterType type) {
        parameters.push_back(AnimatorControllerParameter{});
        parameters.back().name = std::move(name);
        parameters.back().type = type;
        return *this;
    }
    /// Every clip of every state, each once, in layer and state order.
    [[nodiscard]] std::vector<AnimationClipPtr> AnimationClips() const;

    [[nodiscard]] static std::shared_ptr<AnimatorController> Create(std::string name = {}) {
        return std::make_shared<AnimatorController>(std::move(name));
    }

private:
    std::string m_name;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace Engine
