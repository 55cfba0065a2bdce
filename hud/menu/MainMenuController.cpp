/*
 * Drives the menu as a small state machine. Requests only set a target state, and a single
 * coroutine moves the current state towards it through the animated Showing and Hiding states.
 * Clicks and the setter both pass through TargetStateChange, which starts the coroutine only when
 * none is running. Input, the pop-up count, the HUD animator and the stage camera change along
 * with the state, and OnDisable settles whatever an interrupted transition still holds.
 */
#include "hud/menu/MainMenuController.h"

#include "core/counters/Counters.h"
#include "core/views/focus/InputElement.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"

namespace Varko::Hud {

using Core::CounterID;

const char* ToString(MainMenuState state) {
    switch (state) {
        case MainMenuState::Hidden: return "Hidden";
        case MainMenuState::Hiding: return "Hiding";
        case MainMenuState::Shown: return "Shown";
        case MainMenuState::Showing: return "Showing";
    }
    return "Unknown";
}

namespace {

const char* ToString(MainMenuController::TargetStateChangeReason reason) {
    return reason == MainMenuController::TargetStateChangeReason::PlayerInputEvent ? "PlayerInputEvent" : "TargetStateSetter";
}

// Null when there is no context or it has no counters; callers then skip the counting and still
// change state.
Core::Counters* CountersOrNull() {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}

}  // namespace

// Points the clone at its own input element and animator. The camera reference needs no mapping:
// the copy constructor leaves it empty and Awake looks it up.
void MainMenuController::OnCloned(const Engine::CloneMap& map) {
    inputElement = map.Map(inputElement);
    hudAnimator = map.Map(hudAnimator);
}

void MainMenuController::Awake() {
    if (Engine::GameObject* camera = Engine::GameObject::FindWithTag("Varko/StageCamera")) {
        cameraAnimatorOrNull = camera->GetComponent<Engine::Animator>();
    }
}

void MainMenuController::OnEnable() {
    if (Engine::Animator* hud = hudAnimator.Get()) {
        // Time 1.0 jumps to the end of "Hide", so an enabled HUD starts closed without playing the
        // closing animation.
        hud->Play("Hide", 0, 1.0F);
        hud->SetBool("HeaderShowed", headerShowed);
    }
}

void MainMenuController::Start() { SetInputEnabled(false); }

// Resets to Hidden at once, keeping the old state to decide what is still owed. From Hidden
// nothing is owed.
void MainMenuController::OnDisable() {
    const MainMenuState old = state;
    state = MainMenuState::Hidden;
    targetState = MainMenuState::Hidden;
    // A stopped routine never reaches its own decrement. With the lock left above zero,
    // TargetStateChange would not start another routine.
    stateTransitionLock = 0;
    StopAllRoutines();
    Core::Counters* counters = CountersOrNull();
    // While Hiding, input is already off and the camera already plays "Hide", so only the pop-up
    // count remains to be given back.
    if (old == MainMenuState::Hiding) {
        if (counters != nullptr) counters->Decrement(CounterID::NumActivePopUps, 1);
    } else if (old == MainMenuState::Shown || old == MainMenuState::Showing) {
        SetInputEnabled(false);
        if (counters != nullptr) counters->Decrement(CounterID::NumActivePopUps, 1);
        PlayCamera("Hide", true);
    }
}

void MainMenuController::OnMenuButtonClick() {
    // Any state but Hidden asks for Hidden: a press while Showing closes the menu once the opening
    // wait ends, and a press while Hiding does not reopen it.
    TargetStateChange(state == MainMenuState::Hidden ? MainMenuState::Shown : MainMenuState::Hidden,
                      TargetStateChangeReason::PlayerInputEvent);
}

void MainMenuController::OnBackButtonClick() { TargetStateChange(MainMenuState::Hidden, TargetStateChangeReason::PlayerInputEvent); }

void MainMenuController::SetHeaderState(bool showed) {
    if (Engine::Animator* hud = hudAnimator.Get()) hud->SetBool("HeaderShowed", showed);
    // Remembered as well as sent to the animator, because OnEnable sends it again and
    // TargetStateChange checks it.
    headerShowed = showed;
}

void MainMenuController::TargetStateChange(MainMenuState newTargetState, TargetStateChangeReason reason) {
    if (reason == TargetStateChangeReason::PlayerInputEvent && !headerShowed) {
        Engine::Log::Warning("[MainMenuController] Target state change discarded");
        return;
    }
    // Compared with the target, not the current state. If Hidden and then Shown are requested
    // during Showing, the target is Shown again when the wait ends and the menu simply stays open.
    if (newTargetState == targetState) return;
    targetState = newTargetState;
    Engine::Log::InfoF("[MainMenuController] Target state: {0} ({1})", ToString(targetState), ToString(reason));
    // A non-zero lock means a routine is already looping and will compare against the new target
    // itself.
    if (stateTransitionLock == 0) StartRoutine(StateTransitionRoutine());
}

void MainMenuController::StateChange(MainMenuState newState) {
    Engine::Log::InfoF("[MainMenuController] {0} \u2192 {1}", ToString(state), ToString(newState));
    state = newState;
}

float MainMenuController::AnimatorStateLength(const Engine::Animator& animator) {
    return animator.GetCurrentAnimatorStateInfo(0).length;
}

void MainMenuController::SetInputEnabled(bool enabled) {
    if (auto* input = inputElement.Get()) input->SetEnabled(enabled);
}

void MainMenuController::PlayCamera(const char* cameraState, bool atEnd) {
    if (Engine::Animator* camera = cameraAnimatorOrNull.Get()) {
        if (atEnd) {
            camera->Play(cameraState, 0, 1.0F);
        } else {
            camera->Play(cameraState);
        }
    }
}

// Each pass performs one full transition, then compares again, so a target changed during the wait
// is handled by the next pass. At the top of the loop the state is Hidden or Shown, since both
// branches finish their transition first.
Engine::Routine MainMenuController::StateTransitionRoutine() {
    ++stateTransitionLock;
    for (;;) {
        // The only exit. No co_await lies between the comparison and the release of the lock, so a
        // request made during a wait is seen here.
        if (state == targetState) {
            --stateTransitionLock;
            co_return;
        }
        if (state == MainMenuState::Hidden && targetState == MainMenuState::Shown) {
            StateChange(MainMenuState::Showing);
            SetInputEnabled(true);
            if (Core::Counters* counters = CountersOrNull()) counters->Increment(CounterID::NumActivePopUps, 1);
            float length = 0;
            if (Engine::Animator* hud = hudAnimator.Get()) {
                hud->Play("Show");
                // Started now, not at the animator's next update: the panel's entries take
                // presses from the moment the menu opens and none once it starts to close.
                hud->Advance(0);
                // Read after Advance, so that the length belongs to the state just started and not
                // to the previous one.
                length = AnimatorStateLength(*hud);
            }
            PlayCamera("Show", false);
            // Without an animator the length stays 0 and the menu becomes Shown at once; with the
            // 0.3 second "Show" clip it stays in Showing that long.
            if (length > 0) co_await Engine::WaitForSeconds(length);
            StateChange(MainMenuState::Shown);
        } else if (state == MainMenuState::Shown && targetState == MainMenuState::Hidden) {
            StateChange(MainMenuState::Hiding);
            SetInputEnabled(false);
            float length = 0;
            if (Engine::Animator* hud = hudAnimator.Get()) {
                hud->Play("Hide");
                // Started now, not at the animator's next update: the panel's entries take
                // presses from the moment the menu opens and none once it starts to close.
                hud->Advance(0);
                length = AnimatorStateLength(*hud);
            }
            PlayCamera("Hide", false);
            if (length > 0) co_await Engine::WaitForSeconds(length);
            StateChange(MainMenuState::Hidden);
            // Given back only after the closing wait. The state is already Hidden with no
            // suspension in between, so OnDisable cannot give the same count back twice.
            if (Core::Counters* counters = CountersOrNull()) counters->Decrement(CounterID::NumActivePopUps, 1);
        } else {
            Engine::Log::Error(Engine::Format("[MainMenuController] State transition vector not implemented: {0} \u2192 {1}",
                                              ToString(state), ToString(targetState)));
            // Showing and Hiding cannot be reached as targets. With state Hidden and target
            // Showing, the target falls back to Hidden and the next pass exits; otherwise the loop
            // would spin without ever suspending.
            targetState = state;
        }
    }
}

}  // namespace Varko::Hud
