// The duel screen's controls: start, rules, bets, back, close and the claim of a finished duel.

#include "minigames/shuffle/view/ShuffleScreen.h"

#include "minigames/shuffle/ShuffleController.h"
#include "minigames/shuffle/view/BetController.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/DialogCompleteState.h"
#include "minigames/shuffle/view/ShuffleScreenParts.h"

namespace Varko::Shuffle::View {

using ScreenParts::Minigames;

// Only a duel in its Disabled phase can be started, so a click that arrives after matching has
// begun does nothing.
void ShuffleScreen::StartGameClick() {
    if (ShuffleController* duel = Duel(); duel != nullptr && duel->Disabled()) duel->StartGame();
}

void ShuffleScreen::InfoClick() {
    ShuffleController* duel = Duel();
    auto* context = Minigames();
    Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
    if (duel != nullptr && duel->Disabled() && factory != nullptr) factory->ShowShuffleRulesPopup();
}

void ShuffleScreen::DoBet(int index) {
    if (!betController) return;
    const auto change = betController->DoBet(index);
    if (!change) return;
    PlayBetChangedFX(*change);
    RefreshUndo();
}

void ShuffleScreen::UndoBet() {
    if (!betController) return;
    const auto change = betController->UndoBet();
    if (!change) return;
    PlayBetChangedFX(*change);
    RefreshUndo();
}

// Back depends on the duel's phase: a running duel asks for confirmation, matching is refused, the
// lobby is left, and a finished duel is claimed without leaving the screen.
void ShuffleScreen::ButtonBackClick() {
    ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    if (CanRefuseToPlayGame()) {
        auto* context = Minigames();
        Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
        if (factory == nullptr) return;
        // The callbacks may run after the screen is gone, so both hold a weak `alive` and test it
        // before they touch `this`. The answer looks the duel up again instead of keeping the
        // pointer from the click.
        const std::weak_ptr<bool> self = alive;
        factory->ShowYesNoPopup(
            exitGameConfirmationDialogDesc,
            [this, self](Core::DialogCompleteState state) {
                if (self.expired() || state != Core::DialogCompleteState::YES) return;
                if (ShuffleController* running = Duel()) running->FinishGame();
            },
            &duel->EvUpdated, [this, self] { return !self.expired() && CanRefuseToPlayGame(); });
        return;
    }
    if (duel->WaitingMatch()) {
        duel->RefuseGame();
    } else if (duel->Disabled()) {
        TryNavigateBack();
    } else if (duel->Finished() && currentState != ScreenState::GameOver) {
        // RefuseGame also claims a finished duel. The state check keeps a second click from
        // sending the claim again, because PlayGameOverEffect sets GameOver at once.
        duel->RefuseGame();
        PlayGameOverEffect(false);
    } else if (duel->Finished()) {
        // The claim is sent and its answer has not come (it may never come): back leaves.
        TryNavigateBack();
    }
}

// GameOver is tested first because the duel can still report Finished at that point, and the last
// branch would claim twice. Unlike back, close passes true, so the screen is left once the
// game-over sequence ends.
void ShuffleScreen::CloseButtonClick() {
    ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    if (currentState == ScreenState::GameOver) {
        // The claim is sent; leaving does not wait for its answer, which may never come.
        TryNavigateBack();
        return;
    }
    if (duel->WaitingMatch()) {
        duel->RefuseGame();
    } else if (duel->Disabled() || !duel->HasDuel()) {
        TryNavigateBack();
    } else if (duel->Finished()) {
        duel->RefuseGame();
        PlayGameOverEffect(true);
    }
}

// Claims once, then stays on the screen: false makes the game-over sequence go on to the duel's
// current state.
void ShuffleScreen::ClaimReward() {
    ShuffleController* duel = Duel();
    if (duel == nullptr || !duel->Finished() || currentState == ScreenState::GameOver) return;
    duel->RefuseGame();
    PlayGameOverEffect(false);
}

}  // namespace Varko::Shuffle::View
