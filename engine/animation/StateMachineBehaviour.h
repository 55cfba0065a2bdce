#pragma once
// Scripts attached to animator states.

#include <memory>
#include <string>

namespace Engine {

class Animator;

/// What a state reports to its behaviours and to `Animator::GetCurrentAnimatorStateInfo`.
struct AnimatorStateInfo {
    std::string name;  // the state's short name ("" when there is none)
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    /// Completed loops plus the fraction of the current one (1 = end of the first pass).
    float normalizedTime = 0;
    float length = 0;  // seconds
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;

    /// Matches the short name or the "<layer>.<state>" path.
    [[nodiscard]] bool IsName(std::string_view stateName) const;
    [[nodiscard]] bool IsTag(std::string_view tag) const;
};

/// A behaviour attached to a state of a controller; each animator runs its own copy (made with
/// `Clone`, so subclasses add `ENGINE_STATE_BEHAVIOUR_CLONEABLE(Type)`).
///
/// Enter runs in the animator update in which the state starts (a transition's destination at the
/// transition's start), Exit in the one in which it ends (a transition's source at its end), and
/// Update in every other animator update in which the state is current or the destination of a
/// running transition (for a type that overrides `OnStateUpdate`; the base's is private).
/// `OnDisable` runs when the animator is disabled or destroyed. `OnStateMove` is never called:
/// nothing here moves by root motion.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    [[nodiscard]] virtual std::unique_ptr<StateMachineBehaviour> Clone() const = 0;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateMove(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnDisable() {}

private:
    friend class Animator;
    /// Reached only by a type without an update hook of its own (the animator's call is the only
    /// one): its first call marks this behaviour as having nothing to do per frame, so a state
    /// whose behaviours are all such lets its animator rest.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
        m_noStateUpdate = true;
    }
    bool m_noStateUpdate = false;
};

}  // namespace Engine

#define ENGINE_STATE_BEHAVIOUR_CLONEABLE(Type)                                  \
    std::unique_ptr<::Engine::StateMachineBehaviour> Clone() const override { \
        return std::make_unique<Type>(*this);                                   \
    }
