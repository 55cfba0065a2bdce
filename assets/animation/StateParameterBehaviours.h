#pragma once
// Small state behaviours that set animator parameters or destroy the animator's object when
// their state is entered, updated or left.

#include <string>
#include <utility>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class CanvasGroup;
class GameObject;
}

namespace Varko::Framework::Animation {

/// State exit destroys the animator's object.
class DestroyOnExit : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(DestroyOnExit)
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

/// Remembers the animator's object on enter and destroys it when the behaviour is disabled.
class DestroyOnDisable : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(DestroyOnDisable)
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::GameObject> go;
};

class UpdateBoolOnEnter : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(UpdateBoolOnEnter)
    std::string fieldName;
    bool value = false;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

class UpdateBoolOnExit : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(UpdateBoolOnExit)
    std::string fieldName;
    bool value = false;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

/// Once per pass, on layer `layerIndex` only: sets the bool when the normalized time reaches
/// `normalizedTime` outside a transition; state exit re-arms it.
class UpdateBoolOnUpdate : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(UpdateBoolOnUpdate)
    std::string fieldName;
    bool value = false;
    int layerIndex = 0;
    float normalizedTime = 0;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layer) override;

private:
    bool reported = false;
};

class UpdateIntegerOnExit : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(UpdateIntegerOnExit)
    std::string fieldName;
    int value = 0;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

/// State exit sets the trigger when `triggered`, else resets it.
class UpdateTriggerOnExit : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(UpdateTriggerOnExit)
    std::string TriggerName;
    bool triggered = false;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

/// State enter shows or hides the canvas group of the child at `childPath` below the animator's
/// object, or of the animator's own object when `childPath` is empty (its alpha, its input and its
/// raycasts together): a part the state stands for, such as a pop-up's content that takes presses
/// only while the pop-up is open.
class ShowGroupOnEnter : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(ShowGroupOnEnter)
    ShowGroupOnEnter() = default;
    ShowGroupOnEnter(std::string childPath, bool shown) : childPath(std::move(childPath)), shown(shown) {}
    std::string childPath;
    bool shown = true;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    /// Sets the group as the state does (tests and templates that build the part hidden).
    static void Apply(Engine::CanvasGroup& group, bool shown);
};

/// State enter activates (or deactivates) the child at `childPath` below the animator's object: a
/// part that exists for the player only in that state, such as a row's claim button while a
/// reward waits.
class SetActiveOnEnter : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(SetActiveOnEnter)
    SetActiveOnEnter() = default;
    SetActiveOnEnter(std::string childPath, bool active) : childPath(std::move(childPath)), active(active) {}
    std::string childPath;
    bool active = true;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

/// State enter puts the animator's object at `value` along one axis of its local position: a
/// part whose place in the screen is what its state says (a row's slot, a raised panel).
class PlaceOnEnter : public Engine::StateMachineBehaviour {
public:
    enum class Axis { X, Y };
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(PlaceOnEnter)
    PlaceOnEnter() = default;
    PlaceOnEnter(Axis axis, float value) : axis(axis), value(value) {}
    Axis axis = Axis::X;
    float value = 0;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace Varko::Framework::Animation

/// On state enter: keep-state-on-disable as configured, "SpeedMult" = 1 / max(0.0001, a delay
/// drawn in [min, max]) and "Animation" = a random index below `animationsCount`.
class AnimationRandomizer : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(AnimationRandomizer)
    float minDelayTime = 0;
    float maxDelayTime = 0;
    int animationsCount = 0;
    bool keepAnimatorControllerStateOnDisable = true;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
