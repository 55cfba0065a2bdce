/*
 * Turns presses into spins and auto-spin for both slot screens and routes a spin's result either
 * to its display or straight to the clean-up. A press reaches the derived screen's TrySpin, for
 * which MaySpin and OnCantSpend give the shared refusals; the result comes back through
 * ShowSpinAnswer. The flags isSpinning and spinButtonLongSwitchedOn tie these steps together, and
 * the show, hide and destroy events are passed on to the speed-up controller.
 */
#include "slot/screen/SlotScreenBase.h"

#include <string>

#include "core/speedup/GameSpeedupController.h"
#include "engine/Log.h"
#include "popups/context/GameLinks.h"
#include "slot/reels/RollButton.h"
#include "slot/machine/BanditManager.h"
#include "slot/machine/BanditViewContext.h"
#include "slot/screen/SlotScreenHolds.h"

namespace Varko::Bandit {

void SlotScreenBase::Awake() {
    StageBehaviour::Awake();
    context = BanditContextOrNull();
    manager = context != nullptr ? context->BanditOrNull() : nullptr;
}

void SlotScreenBase::OnEnable() {
    StageBehaviour::OnEnable();
    if (Core::GameSpeedupController* speedup = context != nullptr ? context->SpeedupOrNull() : nullptr) speedup->OnBanditEnable();
}

void SlotScreenBase::OnDisable() {
    if (Core::GameSpeedupController* speedup = context != nullptr ? context->SpeedupOrNull() : nullptr) speedup->OnBanditDisable();
    StageBehaviour::OnDisable();
}

void SlotScreenBase::OnDestroy() {
    if (Core::GameSpeedupController* speedup = context != nullptr ? context->SpeedupOrNull() : nullptr) speedup->OnBanditDestroy();
    StageBehaviour::OnDestroy();
}

// Presses and the auto-spin switch -------------------------------------------------------------------

void SlotScreenBase::OnFastClick() {
    // While auto-spin is on, a press only switches it off; a spin already under way runs on to its
    // end.
    if (spinButtonLongSwitchedOn) {
        StopAutoSpin();
        return;
    }
    if (isSpinning) return;
    TrySpin();
    if (Core::GameLinks::startVibrationPattern) Core::GameLinks::startVibrationPattern("SoftImpact");
}

void SlotScreenBase::OnLongClick() {
    if (spinButtonLongSwitchedOn) return;
    spinButtonLongSwitchedOn = true;
    if (RollButton* roll = spinButton.Get()) roll->SetLongSwitchedOn();
    // A long press during a spin only switches auto-spin on, since a second spin must not start
    // over the first.
    if (!isSpinning) TrySpin();
    OnAutoSpinSwitchedOn();
}

void SlotScreenBase::StopAutoSpin() {
    if (!spinButtonLongSwitchedOn) return;
    // Lowered before the button and the hook are told, so a StopAutoSpin called from either
    // returns at the check above.
    spinButtonLongSwitchedOn = false;
    if (RollButton* roll = spinButton.Get()) roll->SetLongSwitchedOff();
    OnAutoSpinSwitchedOff();
}

// A spin ------------------------------------------------------------------------------------------------

bool SlotScreenBase::MaySpin(Features::ChallengeId machine, const char* logPrefix) {
    if (isSpinning) {
        Engine::Log::Error(std::string(logPrefix) + "TrySpin/// but drums are rotating");
        return false;
    }
    if (manager == nullptr || !manager->HasAspect(machine)) {
        Engine::Log::Error(std::string(logPrefix) + "TrySpin/// but there is no bandit aspect/ maybe reconnect");
        StopAutoSpin();
        return false;
    }
    return true;
}

void SlotScreenBase::OnCantSpend() {
    StopAutoSpin();
    BlockTouches(false);
    // Without this the next press would be ignored by OnFastClick and refused by MaySpin.
    isSpinning = false;
}

// A spin's result ------------------------------------------------------------------------------------

void SlotScreenBase::ShowSpinAnswer(SlotScreenHolds& holds, Features::ChallengeId machine, std::int32_t bet, const char* inactiveLine) {
    SlotScreenHolds::ChargeBet(manager, machine, bet);
    if (GetGameObject().ActiveInHierarchy()) {
        // The important animation stays held on this path, as the result is still to be shown.
        StartRoutine(OnSpinAnswer());
        return;
    }
    SlotScreenHolds::ReportInactive(inactiveLine);
    // Nothing will show this result: what it took goes back at once.
    holds.ReleaseImportantAnimation();
    UnblockAfterSpinDone();
}

}  // namespace Varko::Bandit
