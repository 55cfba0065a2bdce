/*
 * Plays a flight by writing the box's index to the animator, then waits until "Disappear" is
 * entered, where `OnStateEnter` clears `isPlaying`. Without an animator the routine ends at once
 * and makes no sound.
 */
#include "minigames/collecting/view/PiggyFlightView.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "minigames/collecting/view/CollectEffects.h"

namespace Varko::Collecting::View {

PiggyFlightView::PiggyFlightView() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<PiggyFlightView>("OnBeforeStop", &PiggyFlightView::OnBeforeStop);
        return true;
    }();
    (void)registered;
}

PiggyFlightView::PiggyFlightView(const PiggyFlightView& other) : GameBehaviour(other), animator(other.animator) {}

void PiggyFlightView::OnCloned(const Engine::CloneMap& map) { animator = map.Map(animator); }

void PiggyFlightView::OnStateEnter(Engine::Animator& states, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (!stateInfo.IsName("Disappear")) return;
    isPlaying = false;
    // Back at rest, so that the next flight starts from its own box.
    states.SetInteger("FlightIndex", NoFlight);
}

Engine::Routine PiggyFlightView::StartFlightRoutine(std::int32_t index) {
    Engine::Animator* states = animator.Get();
    if (states == nullptr) co_return;
    CollectEffects::Sound("CollectPiggyAppear");
    // Set before the index, so that the end of the flight cannot be overwritten by a late start. A
    // flight from box 2 writes 2, and entering "Disappear" puts -1 back.
    isPlaying = true;
    states->SetInteger("FlightIndex", index);
    while (isPlaying) co_await Engine::NextFrame();
}

}  // namespace Varko::Collecting::View
