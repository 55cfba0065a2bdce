// The duel screen's state machine: the phase read from the duel, the entry steps of each screen
// state, the countdown before a round, and the duel's end up to the game-over sequence.

#include "minigames/shuffle/view/ShuffleScreen.h"

#include <algorithm>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/counters/CounterID.h"
#include "core/features/IPlayerData.h"
#include "core/types/PackedType.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/shuffle/view/BetController.h"
#include "minigames/shuffle/view/CharacterWidget.h"
#include "minigames/shuffle/view/chest/RoundRewardWidget.h"
#include "minigames/shuffle/view/chips/ChipWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipStockpileWidget.h"
#include "minigames/shuffle/view/journal/ShuffleGameRewardResultWidget.h"
#include "minigames/shuffle/view/journal/ShuffleJournal.h"
#include "minigames/shuffle/view/roulette/RouletteWidget.h"
#include "minigames/shuffle/view/score/ScoreWidget.h"
#include "minigames/shuffle/view/superprize/ItemOrBonusCounterView.h"
#include "minigames/shuffle/view/superprize/SuperPrizeWidget.h"
#include "widgets/users/UserInfo.h"
#include "widgets/effects/FlyRules.h"
#include "minigames/shuffle/view/ShuffleScreenParts.h"

namespace Varko::Shuffle::View {

using BrisenKovald::Enums::ShuffleFinishReason;
using Core::CounterID;
using ScreenParts::Count;
using ScreenParts::CountersOrNull;
using ScreenParts::ForEach;
using ScreenParts::Minigames;
using ScreenParts::TwoDigits;

// The order of the tests settles which phase wins if the duel answers yes to more than one.
// RoundFinished and GameOver are never returned here: they belong to the screen, not to the duel's
// phases, and OnActorUpdated treats them apart for that reason.
ScreenState ShuffleScreen::GetScreenState() const {
    const ShuffleController* duel = Duel();
    if (duel == nullptr) return ScreenState::None;
    if (duel->Disabled()) return ScreenState::Disabled;
    if (duel->WaitingMatch()) return ScreenState::Matching;
    if (duel->WaitingGameStart()) return ScreenState::GameStart;
    if (duel->RoundActive()) return ScreenState::RoundActive;
    if (duel->WaitingRoundStart()) return ScreenState::RoundStart;
    if (duel->Finished()) return ScreenState::GameFinished;
    return ScreenState::None;
}

// Covers the phases in which leaving gives up a duel under way. Matching and a finished duel are
// left out because the buttons handle them without a question.
bool ShuffleScreen::CanRefuseToPlayGame() const {
    const ShuffleController* duel = Duel();
    return duel != nullptr && (duel->RoundActive() || duel->WaitingRoundStart() || duel->WaitingGameStart());
}

// Brings the screen in line with the duel. The opponent, the start flags and the minimum bet are
// looked at on each call, since they can change while the phase stays the same; the rest runs only
// on a change of state.
void ShuffleScreen::UpdateState() {
    ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    if (const auto& target = duel->TargetOrNull(); target && target->Id() != enemyId) {
        enemyId = target->Id();
        enemyUpdated.Invoke(Framework::Users::UserFormat::FromUserId(enemyId));
    }
    canStartMatching.Invoke(duel->CanStartMatching());
    hasEnoughChipsToPlayGame.Invoke(duel->HasEnoughChipsToStartGame());
    if (auto* label = minBetLabel.Get()) label->SetFormatItem(Framework::TextFormatItem::FromNumber(minBetPlaceholder, duel->InitialBetInCredits(), 0));
    const ScreenState next = GetScreenState();
    if (next == currentState) return;
    const ScreenState previous = currentState;
    // EnterState gets both states because the entry animation depends on where the screen comes
    // from. `currentState` still holds the old one while it runs.
    EnterState(next, previous);
    currentState = next;
    RefreshUndo();
    const bool lobby = next == ScreenState::Disabled;
    ForEach<ShuffleChipStockpileWidget>(chipStockWidgets, [lobby](ShuffleChipStockpileWidget& stock, int) {
        stock.ToggleHighlight(lobby);
        stock.UpdateView();
    });
    isGameActive.Invoke(next == ScreenState::RoundStart || next == ScreenState::RoundActive || next == ScreenState::RoundFinished);
}

// Runs the one-time steps of the new state. The duel must exist: UpdateState has checked it before
// the call. States without a case, such as None, change nothing here.
void ShuffleScreen::EnterState(ScreenState next, ScreenState previous) {
    ShuffleController& duel = *Duel();
    CharacterWidget* character = characterWidget.Get();
    Roulette::RouletteWidget* roulette = rouletteWidget.Get();
    switch (next) {
        case ScreenState::Disabled:
            Play("Disabled");
            if (character != nullptr) character->PlayIdle();
            if (roulette != nullptr) roulette->Toggle(false);
            ForEach<ShuffleChipStockpileWidget>(chipStockWidgets, [](ShuffleChipStockpileWidget& stock, int) { stock.ToggleActive(true); });
            break;
        case ScreenState::Matching:
            // From None, no earlier state has filled the counters, so they are set here and the
            // duel's chips are put into the stock before the animation starts.
            if (previous == ScreenState::None) {
                ResetCounters();
                SetupChipsConversionFX();
            }
            Play("Matching");
            if (character != nullptr) character->PlayIdle();
            if (roulette != nullptr) roulette->Toggle(true);
            break;
        case ScreenState::GameStart:
            // ResetCounters must come before SetupChipsConversionFX: the first sets absolute
            // counts, the second shifts them. With 5 free chips, all of them the duel's, and a
            // stock of 10, the conversion leaves 0 and 15. Matching may already have done the
            // same, and without the reset the stock would reach 20.
            ResetGameWidgets();
            ResetCounters();
            FX::FlyRules::Vibrate(vibrationGameStart);
            ScheduleGameStartTimer();
            SetupChipsConversionFX();
            // Matching left the roulette on, so this path turns it off and plays the transition;
            // other ways in start with the plain animation.
            if (previous == ScreenState::Matching) {
                if (roulette != nullptr) roulette->Toggle(false);
                Play("MatchingToGameStartTransition");
            } else {
                Play("GameStart");
            }
            break;
        case ScreenState::RoundStart: Play("RoundStart"); break;
        case ScreenState::RoundActive: {
            if (auto* title = roundNumberTitle.Get()) {
                title->SetFormatItem(Framework::TextFormatItem::FromNumber(roundNumberPlaceholder, duel.RoundIndex(), 0));
                title->SetFormatItem(Framework::TextFormatItem::FromNumber(totalRoundNumberPlaceholder, duel.TotalRoundsNum(), 0));
            }
            ResetCounters();
            const std::array<std::int32_t, 3> bet{duel.Bet(1), duel.Bet(2), duel.Bet(3)};
            betController->ClearBetsHistory(bet[0], bet[1], bet[2]);
            // The bet the server holds goes back on the chips and flies into the bet box (a bet
            // restored after a reconnect).
            ForEach<ChipWidget>(chipWidgets, [&bet](ChipWidget& chip, int i) { chip.ApplyDelta(bet[static_cast<std::size_t>(i)], 0); });
            // ResetCounters has just set this counter to the full bet; it goes back to 0 so that
            // the flying chips can bring the bet in. With 3 free chips and 2 bet, the chip widget
            // is set to 3 and raised by 2 before PlayBetChangedFX starts.
            Count(ownBetCounter.Get(), 0);
            PlayBetChangedFX(bet);
            if (RoundRewardWidget* chest = roundRewardWidget.Get()) chest->PlayAppearChoreography(duel.RewardsNum());
            ForEach<ChipWidget>(chipWidgets, [](ChipWidget& chip, int) { chip.Toggle(true); });
            Play(previous == ScreenState::GameStart ? "GameStartToRoundActiveTransition" : "RoundActive");
            FX::FlyRules::Sound("ShuffleRoundStart");
            break;
        }
        case ScreenState::GameFinished:
            ShowCountdown(false);
            SetupGameResults();
            if (duel.RoundsWon() > duel.RoundsLost()) {
                if (character != nullptr) character->PlayHappy();
                FX::FlyRules::Sound("ShuffleGameWin");
            } else if (duel.RoundsWon() < duel.RoundsLost()) {
                if (character != nullptr) character->PlaySad();
                FX::FlyRules::Sound("ShuffleGameLoss");
            } else if (character != nullptr) {
                character->PlayIdle();
            }
            // Shows the text that OnGameFinished picked, so that call has to come before this
            // state is entered; otherwise the label is empty and nothing appears.
            ShowGameFinishNotification();
            Play(previous == ScreenState::RoundFinished ? "RoundFinishedToGameFinishedTransition" : "GameFinished");
            break;
        default: break;
    }
}

void ShuffleScreen::ResetGameWidgets() {
    ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    if (SuperPrizeWidget* line = prizeBalanceLine.Get()) line->Reset(duel->Balance(), duel->SuperPrize());
    if (Score::ScoreWidget* score = ownScore.Get()) score->ResetScore(duel->RoundsWon());
    if (Score::ScoreWidget* score = enemyScore.Get()) score->ResetScore(duel->RoundsLost());
    Count(ownBetCounter.Get(), duel->OwnBet());
    Count(finalOwnBetCounter.Get(), duel->OwnBet());
    RedrawJournal();
    Count(enemyDuelsCounter.Get(), 0);
    Count(enemyDuelsWinCounter.Get(), 0);
    if (betController) betController->ClearBetsHistory();
    finishNotificationLabel.clear();
    for (const auto& ref : gameFinishReasonLabels) {
        if (auto* label = ref.Get()) label->SetFormatItem(Framework::TextFormatItem::FromRawText("text", ""));
    }
}

// Sets chips, stock, bet and coins straight from the duel and the player data, dropping whatever
// effects have added or removed in the widgets. Anything that shifts these counts by a delta
// therefore has to come after it.
void ShuffleScreen::ResetCounters() {
    ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    ForEach<ChipWidget>(chipWidgets, [duel](ChipWidget& chip, int i) { chip.SetCount(duel->GetFreeChipsByIndex(i)); });
    ForEach<ShuffleChipStockpileWidget>(chipStockWidgets, [duel](ShuffleChipStockpileWidget& stock, int i) {
        stock.count = duel->GetStockedChipsByIndex(i);
        stock.maxCount = duel->ChipMaxNum();
        stock.UpdateView();
    });
    Count(ownBetCounter.Get(), duel->OwnBet());
    Count(finalOwnBetCounter.Get(), duel->OwnBet());
    auto* context = Minigames();
    const Features::IPlayerData* player = context != nullptr ? context->FeaturePlayerDataOrNull() : nullptr;
    if (player != nullptr) Count(coinsCounter.Get(), player->GetConsumableItemCount(Core::PackedType::Pack(BrisenKovald::Enums::ItemType::coins)));
}

// Each kind's count is kept in `chipsConversionData`, taken off its chip widget and added to its
// pile. The pile grows with each call, so a second call needs a ResetCounters in between.
void ShuffleScreen::SetupChipsConversionFX() {
    ShuffleController* duel = Duel();
    chipsConversionData = ChipsConversionInfo{0, duel->Chip(1), duel->Chip(2), duel->Chip(3)};
    // The duel's chips stand in the stock until the game-start animation flies them out.
    for (int i = 0; i < 3; ++i) {
        const std::int32_t count = chipsConversionData->GetChipsCountByIndex(i);
        if (ChipWidget* chip = chipWidgets[static_cast<std::size_t>(i)].Get()) chip->ApplyDelta(-count, 0);
        if (ShuffleChipStockpileWidget* stock = chipStockWidgets[static_cast<std::size_t>(i)].Get()) {
            stock->count += count;
            stock->UpdateView();
        }
    }
}

// Shows the countdown once COUNTDOWN_MS is left on the turn timer. With 2500 ms more than that
// left, the wait is 2.5 seconds; with COUNTDOWN_MS or less left, the wait is 0.
void ShuffleScreen::ScheduleGameStartTimer() {
    ShuffleController* duel = Duel();
    if (auto* counter = roundNumberCounter.Get()) counter->SetFormatItem(Framework::TextFormatItem::FromNumber(roundNumberPlaceholder, duel->RoundIndex(), 0));
    ShowCountdown(false);
    const std::int64_t left = duel->TurnTimeRestMs();
    Engine::Log::Info("SHUFFLE ScheduleGameStartTimer");
    const float wait = left > COUNTDOWN_MS ? static_cast<float>(left - COUNTDOWN_MS) / 1000.0F : 0.0F;
    // The lambda captures nothing and takes its values as parameters, because a coroutine keeps
    // copies of its parameters while captures would go with the temporary lambda. The Ref is
    // resolved after the wait, since the screen may be gone by then.
    StartRoutine([](Engine::Ref<ShuffleScreen> self, float seconds) -> Engine::Routine {
        if (seconds > 0) co_await Engine::WaitForSeconds(seconds);
        ShuffleScreen* screen = self.Get();
        if (screen == nullptr) co_return;
        Engine::Log::InfoF("SHUFFLE {0}", static_cast<int>(screen->currentState));
        // The duel may have moved on during the wait, and a countdown would then cover the wrong
        // state.
        if (screen->currentState == ScreenState::GameStart || screen->currentState == ScreenState::RoundStart) {
            screen->ShowCountdown(true);
            if (auto* countdown = screen->gameStartTimerAnimator.Get()) countdown->Play("Run");
        }
    }(Engine::Ref<ShuffleScreen>(this), wait));
}

void ShuffleScreen::OnActorUpdated() {
    // RoundFinished and GameOver are held: an update from the duel must not cut their sequence
    // short. PlayGameOverEffect calls UpdateState itself when the screen stays open.
    if (currentState != ScreenState::RoundFinished && currentState != ScreenState::GameOver) UpdateState();
    if (betController) betController->OnActorUpdate();
    RefreshUndo();
}

void ShuffleScreen::RedrawJournal() {
    ShuffleController* duel = Duel();
    if (Journal::ShuffleJournal* list = journal.Get(); list != nullptr && duel != nullptr) list->UpdateJournal(duel->JournalEntries());
}

// Duel end --------------------------------------------------------------------------------------

void ShuffleScreen::OnGameFinished(ShuffleFinishReason reason, bool win) {
    const ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    if (reason == ShuffleFinishReason::NoChips) {
        // For NoChips the player's own chips tell who ran out: if any of the three kinds is left,
        // the opponent's text is chosen.
        const bool holdsChips = duel->Chip(1) != 0 || duel->Chip(2) != 0 || duel->Chip(3) != 0;
        finishNotificationLabel = holdsChips ? gameNotificationNoChipsEnemy : gameNotificationNoChipsOwn;
        return;
    }
    const auto find = [reason](const std::vector<GameFinishNotification>& list) -> const GameFinishNotification* {
        const auto found = std::find_if(list.begin(), list.end(), [reason](const auto& entry) { return entry.reason == reason; });
        return found != list.end() ? &*found : nullptr;
    };
    // A win looks in its own list first and falls back to the common one, so the win list needs
    // entries only for reasons worded differently on a win. With no entry in either list the label
    // stays empty and no notification is shown.
    const GameFinishNotification* chosen = win ? find(winFinishNotifications) : nullptr;
    if (chosen == nullptr) chosen = find(finishNotifications);
    finishNotificationLabel = chosen != nullptr ? chosen->textId : std::string{};
}

void ShuffleScreen::ShowGameFinishNotification() {
    if (finishNotificationLabel.empty()) return;
    showGameFinishNotification.Invoke();
    for (const auto& ref : gameFinishReasonLabels) {
        if (auto* label = ref.Get()) label->SetFormatItem(Framework::TextFormatItem::FromTextId("text", finishNotificationLabel));
    }
    finishNotificationLabel.clear();
}

void ShuffleScreen::SetupGameResults() {
    ShuffleController* duel = Duel();
    if (ShuffleGameRewardResultWidget* panel = earnedRewardsWidget.Get()) panel->UpdateRewards(duel->EarnedRewards(), duel->EarnedSuperPrizeOrNull());
    if (auto* label = finalOwnScore.Get()) label->SetText(TwoDigits(duel->RoundsWon()));
    if (auto* label = finalEnemyScore.Get()) label->SetText(TwoDigits(duel->RoundsLost()));
}

// Ends the duel on the screen after the caller has sent the claim with RefuseGame. The state is
// set before the routine starts, which stops the buttons from claiming again and holds back
// OnActorUpdated; a repeated call returns at once.
void ShuffleScreen::PlayGameOverEffect(bool exitOnComplete) {
    if (currentState == ScreenState::GameOver) return;
    currentState = ScreenState::GameOver;
    StartRoutine([](Engine::Ref<ShuffleScreen> self, bool leave) -> Engine::Routine {
        // The claim has been sent; the wait ends with the lobby or when the duel item goes.
        while (true) {
            // The screen is looked up again after each suspension because it may be destroyed in
            // the meantime. A raw pointer must not be kept across a co_await.
            ShuffleScreen* screen = self.Get();
            if (screen == nullptr) co_return;
            const ShuffleController* duel = screen->Duel();
            if (duel == nullptr || !duel->HasDuel() || duel->Disabled()) break;
            co_await Engine::NextFrame();
        }
        if (ShuffleScreen* screen = self.Get()) {
            screen->ResetCounters();
            screen->ToggleGameWinnerFX(false);
            screen->Play("GameOver");
            if (ShuffleGameRewardResultWidget* panel = screen->earnedRewardsWidget.Get()) panel->PlayBaseRewardDisappearEffect();
        }
        // Half a second passes before the screen is left or moves on, so the next state's
        // animation does not replace GameOver at once.
        co_await Engine::WaitForSeconds(0.5F);
        ShuffleScreen* screen = self.Get();
        if (screen == nullptr) co_return;
        if (leave) {
            screen->TryNavigateBack();
        } else {
            // GetScreenState never yields GameOver, so with a duel present this call always finds
            // a change and enters the duel's current state.
            screen->UpdateState();
        }
    }(Engine::Ref<ShuffleScreen>(this), exitOnComplete));
}

// A running navigation or important animation blocks leaving, and the request is dropped, not
// queued. Without counters nothing blocks it.
void ShuffleScreen::TryNavigateBack() {
    const Core::Counters* counters = CountersOrNull();
    if (counters != nullptr &&
        (counters->GetValue(CounterID::NumNavigationTasks) >= 1 || counters->GetValue(CounterID::NumImportantAnimations) >= 1)) {
        return;
    }
    if (auto* context = Minigames()) context->NavigateBack();
}

}  // namespace Varko::Shuffle::View
