/*
 * Turns presses on a button into two events: fastClick at once when a press is accepted, longClick
 * once it has been held past a delay. Long mode itself is switched only from outside, through
 * SetLongSwitchedOn and SetLongSwitchedOff. Press and mode flags drive the animator, which is
 * refreshed after each change to them.
 */
#include "challenges/challenge/location/ChallengeAttackButton.h"

#include "core/counters/CounterQuery.h"
#include "core/counters/Counters.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "popups/factory/PopUpFactory.h"

namespace Varko::Challenge {

namespace {
const Core::CounterQuery kQuiet{Core::PopUpFactory::Below1(Core::CounterID::NumActiveMinigames),
                                Core::PopUpFactory::Below1(Core::CounterID::NumPendingMinigames),
                                Core::PopUpFactory::Below1(Core::CounterID::NumNavigationTasks),
                                Core::PopUpFactory::Below1(Core::CounterID::NumImportantAnimations)};
}  // namespace

// The press and mode flags are not copied, so a clone does not inherit a press in progress.
ChallengeAttackButton::ChallengeAttackButton(const ChallengeAttackButton& other)
    : GameBehaviour(other),
      delayLongClick(other.delayLongClick),
      particles(other.particles),
      animator(other.animator),
      buttonLongPressedState(other.buttonLongPressedState),
      defaultState(other.defaultState),
      isDownBool(other.isDownBool),
      longPressBool(other.longPressBool),
      fastClick(other.fastClick),
      longClick(other.longClick) {}

// The copied references still point at the source's objects until they are mapped here.
void ChallengeAttackButton::OnCloned(const Engine::CloneMap& map) {
    particles = map.Map(particles);
    animator = map.Map(animator);
}

void ChallengeAttackButton::OnDown() {
    Core::Counters* counters = ContextOrNull() != nullptr ? ContextOrNull()->CountersOrNull() : nullptr;
    const bool quiet = counters != nullptr && counters->Query(kQuiet);
    // Without counters the game counts as busy; long mode lets presses through regardless.
    if (!quiet && !_longSwitchedOn) return;
    _isDown = true;
    _downTime = Engine::Time::TimeSinceStart();
    fastClick.Raise();
    PlayParticles();
    UpdateAnimator();
}

void ChallengeAttackButton::OnUp() {
    _isDown = false;
    UpdateAnimator();
}

void ChallengeAttackButton::Update() {
    // With a delay of 0.5 and a press at 10.0, nothing is raised at 10.5 exactly; after that
    // longClick repeats on every Update until release or long mode.
    if (_isDown && !_longSwitchedOn && Engine::Time::TimeSinceStart() - _downTime > delayLongClick) longClick.Raise();
}

void ChallengeAttackButton::SetLongSwitchedOn() {
    _longSwitchedOn = true;
    UpdateAnimator();
    PlayParticles();
}

void ChallengeAttackButton::SetLongSwitchedOff() {
    // Ending the press too keeps a finger still held from raising longClick again through the old
    // _downTime.
    _isDown = false;
    _longSwitchedOn = false;
    UpdateAnimator();
}

void ChallengeAttackButton::OnEnable() {
    // The first enable only sets the flag; later ones put the animator straight into the current
    // mode's state.
    if (!_secondStart) {
        _secondStart = true;
        return;
    }
    UpdateAnimator();
    if (Engine::Animator* look = animator.Get()) look->Play(_longSwitchedOn ? buttonLongPressedState : defaultState);
}

void ChallengeAttackButton::UpdateAnimator() {
    Engine::Animator* look = animator.Get();
    if (look == nullptr) return;
    // Long mode keeps the button looking pressed after release.
    look->SetBool(isDownBool, _isDown || _longSwitchedOn);
    look->SetBool(longPressBool, _longSwitchedOn);
}

void ChallengeAttackButton::PlayParticles() {
    if (Engine::ParticleSystem* effect = particles.Get()) effect->Play();
}

}  // namespace Varko::Challenge
