#pragma once
// The window controller's states show and hide the window itself.

#include "engine/animation/StateMachineBehaviour.h"

namespace Varko::Core {

/// State enter sets the canvas group of the animator's object (added when the window has none):
/// `Shown` windows are seen and take presses, `Closing` ones are still seen as they leave but take
/// no press, `Gone` ones are neither seen nor pressable, so that a window not yet shown or
/// already closed neither covers the screen nor swallows its touches. Only on an object with a
/// window view: that view is what shows the window.
///
/// It also makes the animator keep its state through a disable: a window suspended with its
/// screen and restored must come back as it was, not start anew in its hidden state.
class WindowGroupOnEnter : public Engine::StateMachineBehaviour {
public:
    enum class Look { Shown, Closing, Gone };

    ENGINE_STATE_BEHAVIOUR_CLONEABLE(WindowGroupOnEnter)
    WindowGroupOnEnter() = default;
    explicit WindowGroupOnEnter(Look look) : look(look) {}
    Look look = Look::Shown;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// Gives the window now the look its animator's starting states will give it at their first
    /// update: a window made after this frame's update would otherwise be seen, and take the next
    /// frame's presses, before its hidden state is entered.
    static void ApplyStartingLook(Engine::Animator& animator);

private:
    static void Apply(Engine::Animator& animator, Look look);
};

}  // namespace Varko::Core
