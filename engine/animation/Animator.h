#pragma once
// The animator: runs a controller's state machine over frames, with parameters, transitions,
// animation events and state behaviours. Nothing is posed; states and times are kept.

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Component.h"

namespace Engine {

struct AnimatorClipInfo {
    AnimationClipPtr clip;
    float weight = 0;
};

/// Plays an `AnimatorController` on its scene object.
///
/// Each layer has a current state and, during a transition, a next state. Every update (the
/// component's update in game time × `Speed`, or `Advance` by hand, also while disabled) runs per
/// layer: the requests of `Play` and `CrossFade` made since the last update; the states' times
/// advance and the clip events passed on the way call their methods (`AnimationEvents`); a running
/// transition ends when its duration has passed; the behaviours' update hooks run; then the
/// controller's transitions (any-state ones first) are tested, and the first that holds starts.
/// Triggers stay set until a transition uses them or `ResetTrigger`.
///
/// Being enabled starts each layer in its default state with the parameters at their defaults;
/// after a disable this happens again unless `KeepAnimatorStateOnDisable` is set. Parameters set
/// while it is disabled (before its first enable, or after a disable and before its own re-enable)
/// keep their values through that start: a view beside it sets its flags as its object comes back,
/// whatever the order in which the object's components are enabled.
///
/// An animator whose updates would only move its states' times on (every layer in a state with
/// no behaviours, no clip event still ahead, no transition that can fire with the parameters as
/// they are, nothing requested) rests: it leaves the update stage and adds the game time that
/// passed when it is read or changed, so it reads and acts as one stepped every frame.
class Animator : public Component {
public:
    ENGINE_CLONEABLE(Animator)

    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    static constexpr float kUnset = -std::numeric_limits<float>::infinity();

    /// A 32-bit hash of a state, tag or parameter name (FNV-1a), the same for equal names.
    [[nodiscard]] static int StringToHash(std::string_view name);

    [[nodiscard]] const AnimatorControllerPtr& RuntimeAnimatorController() const { return m_controller; }
    /// Replaces the controller; the animator starts anew from its default states.
    void SetRuntimeAnimatorController(AnimatorControllerPtr controller);
    [[nodiscard]] bool IsInitialized() const { return m_initialized; }

    [[nodiscard]] float Speed() const { return m_speed; }
    void SetSpeed(float speed) {
        Wake();
        m_speed = speed;
    }
    /// Whether it rests (off the update stage until something changes; see above).
    [[nodiscard]] bool IsResting() const { return m_resting; }
    [[nodiscard]] bool KeepAnimatorStateOnDisable() const { return m_keepStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool value) { m_keepStateOnDisable = value; }

    // Parameters (an unknown name or a wrong type logs a warning and changes nothing) -------------
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// Whether the trigger is set (waiting for a transition).
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const;
    [[nodiscard]] bool HasParameter(std::string_view name) const;
    [[nodiscard]] const std::vector<AnimatorControllerParameter>& Parameters() const;

    // States -----------------------------------------------------------------------------------------
    [[nodiscard]] int LayerCount() const;
    [[nodiscard]] std::string GetLayerName(int layer) const;
    /// -1 for an unknown name.
    [[nodiscard]] int GetLayerIndex(std::string_view name) const;
    [[nodiscard]] float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    [[nodiscard]] bool HasState(int layer, int stateHash) const;
    [[nodiscard]] bool HasState(int layer, std::string_view stateName) const;

    /// Moves to the state at the next update, at `normalizedTime` (from the start; a state that is
    /// already current keeps its time when no time is given). `layer` −1 finds the first layer
    /// holding the state. An unknown state logs a warning at the call.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kUnset);
    /// The same with a transition of `normalizedDuration` (a fraction of the current state's
    /// length) into the state, which starts at `normalizedOffset`.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedOffset = kUnset);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                              float normalizedOffset = kUnset);

    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The destination of the running transition (an empty info when none).
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    [[nodiscard]] std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    [[nodiscard]] std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

    /// Back to the default states and parameters (and new behaviour copies).
    void Rebind();
    /// One animator update by `seconds` of animation time (the speed is not applied).
    void Advance(float seconds);

    /// Calls an event's method on the animated object, as a clip event does.
    int SendAnimationEvent(const AnimationEvent& event);

    /// The behaviours of type T running on this animator, in layer and state order.
    template <typename T>
    [[nodiscard]] std::vector<T*> GetBehaviours() const {
        std::vector<T*> result;
        for (const auto& layer : m_layers) {
            for (const auto& state : layer.behaviours) {
                for (const auto& behaviour : state) {
                    if (auto* typed = dynamic_cast<T*>(behaviour.get())) result.push_back(typed);
                }
            }
        }
        return result;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Request {
        int state = -1;
        float normalizedTime = kUnset;
        bool crossFade = false;
        bool fixedDuration = false;
        float duration = 0;
    };
    struct LayerRun {
        int current = -1;
        float currentTime = 0;
        bool currentFresh = false;  // entered and not advanced yet: events at its start time count
        bool needsEnter = false;    // the default state, entered at the first update
        int currentEntries = 0;     // counts entries into the current slot
        int nextEntries = 0;
        int next = -1;
        float nextTime = 0;
        bool nextFresh = false;
        bool inTransition = false;
        float transitionDuration = 0;  // seconds
        float transitionElapsed = 0;
        float weight = 1;
        std::vector<Request> requests;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
    };
    struct ParameterValue {
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;
    };

    void EnsureInitialized();
    /// Notes a parameter set while the animator waits for its re-enable.
    void NoteSetWhileDisabled(std::string_view name);
    /// Whether an update would change nothing but the states' times (see the class comment).
    [[nodiscard]] bool Steady() const;
    [[nodiscard]] bool LayerSteady(int layer) const;
    /// Whether a state of the layer has a behaviour with an update hook of its own (one without is
    /// known after its first call).
    [[nodiscard]] static bool UpdatesBehaviours(const LayerRun& run, int state);
    void Rest();
    /// Back on the update stage, the times brought up to date first.
    void Wake();
    /// The animation seconds a resting animator owes its states (0 when awake).
    [[nodiscard]] float RestedSeconds() const;
    [[nodiscard]] float TimeAfter(const AnimatorState& state, float normalizedTime, float seconds) const;
    [[nodiscard]] const AnimatorState* State(int layer, int state) const;
    [[nodiscard]] AnimatorStateInfo Info(int layer, int state, float normalizedTime) const;
    void FillInfo(AnimatorStateInfo& info, int layer, int state, float normalizedTime) const;
    [[nodiscard]] float StateSpeed(const AnimatorState& state) const;
    ParameterValue* FindParameter(std::string_view name, AnimatorControllerParameterType type, bool warn);
    [[nodiscard]] const ParameterValue* FindParameter(std::string_view name) const;
    int ResolveLayer(std::string_view stateName, int layer, int& state) const;
    void Queue(std::string_view stateName, int layer, const Request& request);

    void StepLayer(int layer, float seconds);
    void ApplyRequest(int layer, const Request& request);
    void AdvanceState(int layer, int state, float& normalizedTime, bool entered, float seconds);
    bool TryTransitions(int layer, float prevTime, bool wasFresh);
    [[nodiscard]] bool ConditionsHold(const AnimatorStateTransition& transition) const;
    void ConsumeTriggers(const AnimatorStateTransition& transition);
    void StartTransition(int layer, int destination, float seconds, float offset);
    void FinishTransition(int layer);
    void Enter(int layer, int state, float normalizedTime);
    void Exit(int layer, int state, float normalizedTime);
    template <typename F>
    void ForBehaviours(int layer, int state, F&& call);

    AnimatorControllerPtr m_controller;
    float m_speed = 1.0F;
    bool m_keepStateOnDisable = false;
    bool m_initialized = false;
    bool m_disabledSinceRebind = false;
    bool m_awaitingEnable = false;  // disabled, its re-enable still to come
    std::vector<std::string> m_setWhileDisabled;  // the parameters set since, which a rebind keeps
    bool m_advancing = false;
    bool m_resting = false;
    double m_restingSince = 0;  // game time up to which the resting states' times are counted
    std::map<std::string, ParameterValue, std::less<>> m_parameters;
    std::vector<LayerRun> m_layers;
    std::vector<Request> m_applying;  // a layer's requests while its update applies them
    AnimatorStateInfo m_updateInfo;  // the behaviours' per-frame description, its buffers kept
    bool m_updateInfoInUse = false;
};

}  // namespace Engine
