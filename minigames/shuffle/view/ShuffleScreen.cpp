#include "minigames/shuffle/view/ShuffleScreen.h"

#include <algorithm>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/collections/Extensions.h"
#include "core/counters/CounterID.h"
#include "core/counters/Counters.h"
#include "core/features/IPlayerData.h"
#include "core/types/PackedType.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/shuffle/JournalEntry.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/shuffle/view/BetController.h"
#include "minigames/shuffle/view/CharacterWidget.h"
#include "minigames/shuffle/view/chest/RoundRewardWidget.h"
#include "minigames/shuffle/view/chips/ChipWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipPurchaseCounter.h"
#include "minigames/shuffle/view/chips/ShuffleChipPurchaseWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipStockpileWidget.h"
#include "minigames/shuffle/view/flights/ChipFlight.h"
#include "minigames/shuffle/view/journal/ShuffleGameRewardResultWidget.h"
#include "minigames/shuffle/view/journal/ShuffleJournal.h"
#include "minigames/shuffle/view/roulette/RouletteWidget.h"
#include "minigames/shuffle/view/score/ScoreWidget.h"
#include "minigames/shuffle/view/superprize/ItemOrBonusCounterView.h"
#include "minigames/shuffle/view/superprize/SuperPrizeWidget.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/DialogCompleteState.h"
#include "widgets/counters/TweenCounter.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/users/UserInfo.h"

namespace Varko::Shuffle::View {

using BrisenKovald::Enums::ShuffleFinishReason;
using Core::CounterID;
using Engine::GameObject;

namespace {

void RegisterAnimationEvents() {
    static const bool registered = [] {
        using Engine::AnimationEvents;
        AnimationEvents::Register<ShuffleScreen>("OnGameStartComplete", &ShuffleScreen::OnGameStartComplete);
        AnimationEvents::Register<ShuffleScreen>("PromoteScoreWidget", &ShuffleScreen::PromoteScoreWidget);
        AnimationEvents::Register<ShuffleScreen>("PromoteDuelsCounter", &ShuffleScreen::PromoteDuelsCounter);
        AnimationEvents::Register<ShuffleScreen>("PlayEnemyBetOpeningFX", &ShuffleScreen::PlayEnemyBetOpeningFX);
        AnimationEvents::Register<ShuffleScreen>("PlayOwnBetChangedFX", &ShuffleScreen::PlayOwnBetChangedFX);
        AnimationEvents::Register<ShuffleScreen>("PlayEnemyBetChangedFX", &ShuffleScreen::PlayEnemyBetChangedFX);
        AnimationEvents::Register<ShuffleScreen>("PlayGameWinEffect", &ShuffleScreen::PlayGameWinEffect);
        AnimationEvents::Register<ShuffleScreen>("HideFinalRoundBets", &ShuffleScreen::HideFinalRoundBets);
        return true;
    }();
    (void)registered;
}

Minigames::IMinigamesViewContext* Minigames() { return Minigames::InstalledMinigamesContextOrNull(); }

Core::Counters* CountersOrNull() {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}

/// "07", "12": a score on the result panel.
std::string TwoDigits(std::int32_t value) {
    const std::string digits = std::to_string(value);
    return value >= 0 && value < 10 ? "0" + digits : digits;
}

void Count(Util::Components::TweenCounter* counter, std::int64_t value) {
    if (counter != nullptr) counter->SetValue(value);
}

template <typename T, std::size_t N>
void ForEach(const std::array<Engine::Ref<T>, N>& refs, const std::function<void(T&, int)>& call) {
    for (std::size_t i = 0; i < N; ++i) {
        if (T* item = refs[i].Get()) call(*item, static_cast<int>(i));
    }
}

}  // namespace

ShuffleScreen::ShuffleScreen() { RegisterAnimationEvents(); }

ShuffleScreen::ShuffleScreen(const ShuffleScreen& other)
    : Framework::StageBehaviour(other),
      ownBetChanged(other.ownBetChanged),
      enemyBetChanged(other.enemyBetChanged),
      enemyReceivedMyChip(other.enemyReceivedMyChip),
      enemyUpdated(other.enemyUpdated),
      playGameWinFX(other.playGameWinFX),
      showGameFinishNotification(other.showGameFinishNotification),
      canUndoBet(other.canUndoBet),
      canStartMatching(other.canStartMatching),
      hasEnoughChipsToPlayGame(other.hasEnoughChipsToPlayGame),
      isGameActive(other.isGameActive),
      isMeWonTheGame(other.isMeWonTheGame),
      isEnemyWonTheGame(other.isEnemyWonTheGame),
      roundNumberTitle(other.roundNumberTitle),
      roundNumberCounter(other.roundNumberCounter),
      roundNumberPlaceholder(other.roundNumberPlaceholder),
      totalRoundNumberPlaceholder(other.totalRoundNumberPlaceholder),
      ownBetWidget(other.ownBetWidget),
      enemyBetWidget(other.enemyBetWidget),
      ownBetCounter(other.ownBetCounter),
      finalOwnBetCounter(other.finalOwnBetCounter),
      finalEnemyBetCounter(other.finalEnemyBetCounter),
      enemyDuelsCounter(other.enemyDuelsCounter),
      enemyDuelsWinCounter(other.enemyDuelsWinCounter),
      enemyUserWidget(other.enemyUserWidget),
      coinsCounter(other.coinsCounter),
      roundRewardWidget(other.roundRewardWidget),
      rouletteWidget(other.rouletteWidget),
      ownScore(other.ownScore),
      enemyScore(other.enemyScore),
      characterWidget(other.characterWidget),
      finalOwnScore(other.finalOwnScore),
      finalEnemyScore(other.finalEnemyScore),
      minBetLabel(other.minBetLabel),
      minBetPlaceholder(other.minBetPlaceholder),
      lootLayer(other.lootLayer),
      animator(other.animator),
      chipPurchaseWidget(other.chipPurchaseWidget),
      prizeBalanceLine(other.prizeBalanceLine),
      chipWidgets(other.chipWidgets),
      chipStockWidgets(other.chipStockWidgets),
      chipLootEffects(other.chipLootEffects),
      journal(other.journal),
      earnedRewardsWidget(other.earnedRewardsWidget),
      exitGameConfirmationDialogDesc(other.exitGameConfirmationDialogDesc),
      gameStartTimerAnimator(other.gameStartTimerAnimator),
      vibrationGameStart(other.vibrationGameStart),
      vibrationDoBet(other.vibrationDoBet),
      duelsCountersChoreography(other.duelsCountersChoreography),
      chipsConversionFxParams(other.chipsConversionFxParams),
      chipsPurchaseFxParams(other.chipsPurchaseFxParams),
      chipsToEnemyFXParams(other.chipsToEnemyFXParams),
      receiveEnemyChipsFXParams(other.receiveEnemyChipsFXParams),
      doBetFXParams(other.doBetFXParams),
      undoBetFXParams(other.undoBetFXParams),
      winFinishNotifications(other.winFinishNotifications),
      finishNotifications(other.finishNotifications),
      gameNotificationNoChipsOwn(other.gameNotificationNoChipsOwn),
      gameNotificationNoChipsEnemy(other.gameNotificationNoChipsEnemy),
      gameFinishReasonLabels(other.gameFinishReasonLabels),
      finalBetVisibleParameter(other.finalBetVisibleParameter),
      betBubbleTrigger(other.betBubbleTrigger) {}

ShuffleScreen::~ShuffleScreen() {
    *alive = false;
    for (const auto& sequence : sequences) sequence->Kill();
}

void ShuffleScreen::OnCloned(const Engine::CloneMap& map) {
    roundNumberTitle = map.Map(roundNumberTitle);
    roundNumberCounter = map.Map(roundNumberCounter);
    ownBetWidget = map.Map(ownBetWidget);
    enemyBetWidget = map.Map(enemyBetWidget);
    ownBetCounter = map.Map(ownBetCounter);
    finalOwnBetCounter = map.Map(finalOwnBetCounter);
    finalEnemyBetCounter = map.Map(finalEnemyBetCounter);
    enemyDuelsCounter = map.Map(enemyDuelsCounter);
    enemyDuelsWinCounter = map.Map(enemyDuelsWinCounter);
    enemyUserWidget = map.Map(enemyUserWidget);
    coinsCounter = map.Map(coinsCounter);
    roundRewardWidget = map.Map(roundRewardWidget);
    rouletteWidget = map.Map(rouletteWidget);
    ownScore = map.Map(ownScore);
    enemyScore = map.Map(enemyScore);
    characterWidget = map.Map(characterWidget);
    finalOwnScore = map.Map(finalOwnScore);
    finalEnemyScore = map.Map(finalEnemyScore);
    minBetLabel = map.Map(minBetLabel);
    lootLayer = map.Map(lootLayer);
    animator = map.Map(animator);
    chipPurchaseWidget = map.Map(chipPurchaseWidget);
    prizeBalanceLine = map.Map(prizeBalanceLine);
    for (auto& chip : chipWidgets) chip = map.Map(chip);
    for (auto& stock : chipStockWidgets) stock = map.Map(stock);
    for (auto& loot : chipLootEffects) loot = map.Map(loot);
    journal = map.Map(journal);
    earnedRewardsWidget = map.Map(earnedRewardsWidget);
    gameStartTimerAnimator = map.Map(gameStartTimerAnimator);
    for (auto& label : gameFinishReasonLabels) label = map.Map(label);
}

ShuffleController* ShuffleScreen::Duel() const {
    auto* context = Minigames();
    return context != nullptr ? context->ShuffleOrNull() : nullptr;
}

// Life ------------------------------------------------------------------------------------------

void ShuffleScreen::OnEnable() {
    StageBehaviour::OnEnable();
    if (Core::Counters* counters = CountersOrNull()) counters->Increment(CounterID::NumActiveMinigames);
    const std::weak_ptr<bool> self = alive;
    pauseId = Engine::Application::PauseChanged().Subscribe([this, self](bool paused) {
        if (self.expired() || !paused) return;
        // Leaving the game cancels the search for an opponent.
        if (ShuffleController* duel = Duel(); duel != nullptr && duel->WaitingMatch()) duel->RefuseGame();
    });
}

void ShuffleScreen::OnDisable() {
    Engine::Application::PauseChanged().Unsubscribe(pauseId);
    pauseId = 0;
    if (Core::Counters* counters = CountersOrNull()) counters->Decrement(CounterID::NumActiveMinigames);
    StageBehaviour::OnDisable();
}

void ShuffleScreen::OnStart() {
    ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    if (!betController) betController = std::make_unique<BetController>(*duel);
    Subscribe();
    for (int i = 0; i < 3; ++i) {
        if (ChipWidget* chip = chipWidgets[static_cast<std::size_t>(i)].Get()) chip->SetBetCallback([this, i] { DoBet(i); });
    }
    ShowCountdown(false);
    ResetGameWidgets();
    ResetCounters();
    UpdateState();
}

void ShuffleScreen::OnSuspend() { Unsubscribe(); }

void ShuffleScreen::Subscribe() {
    ShuffleController* duel = Duel();
    if (subscribed || duel == nullptr) return;
    subscribed = true;
    subscriptions.Add(duel->EvUpdated, [this] { OnActorUpdated(); });
    subscriptions.Add(duel->EvRoundComplete, [this](const JournalEntry& entry) { OnRoundComplete(entry); });
    subscriptions.Add(duel->EvEnemyBetChanged, [this] { enemyBetChanged.Invoke(); });
    subscriptions.Add(duel->EvGameFinished, [this](ShuffleFinishReason reason, bool win) { OnGameFinished(reason, win); });
    subscriptions.Add(duel->EvCoinsConvertedToChips, [this](const ChipsConversionInfo& info) { PlayChipsPurchaseEffect(info); });
    subscriptions.Add(duel->EvDiamondsConvertedToChips, [this](const ChipsConversionInfo& info) { PlayChipsPurchaseEffect(info); });
}

void ShuffleScreen::Unsubscribe() {
    subscriptions.Clear();
    subscribed = false;
}

void ShuffleScreen::Run(std::shared_ptr<Engine::Sequence> sequence) {
    if (!sequence) return;
    std::erase_if(sequences, [](const auto& tween) { return !tween->IsActive(); });
    sequences.push_back(std::move(sequence));
}

void ShuffleScreen::Play(const std::string& state) {
    playedState = state;
    if (auto* states = animator.Get()) states->Play(state);
}

void ShuffleScreen::ShowCountdown(bool shown) {
    if (auto* countdown = gameStartTimerAnimator.Get()) countdown->GetGameObject().SetActive(shown);
}

bool ShuffleScreen::CountdownShown() const {
    const auto* countdown = gameStartTimerAnimator.Get();
    return countdown != nullptr && countdown->GetGameObject().ActiveSelf();
}

void ShuffleScreen::RefreshUndo() { canUndoBet.Invoke(betController && betController->CanUndoBet()); }

// State -----------------------------------------------------------------------------------------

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

bool ShuffleScreen::CanRefuseToPlayGame() const {
    const ShuffleController* duel = Duel();
    return duel != nullptr && (duel->RoundActive() || duel->WaitingRoundStart() || duel->WaitingGameStart());
}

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
            if (previous == ScreenState::None) {
                ResetCounters();
                SetupChipsConversionFX();
            }
            Play("Matching");
            if (character != nullptr) character->PlayIdle();
            if (roulette != nullptr) roulette->Toggle(true);
            break;
        case ScreenState::GameStart:
            ResetGameWidgets();
            ResetCounters();
            FX::FlyRules::Vibrate(vibrationGameStart);
            ScheduleGameStartTimer();
            SetupChipsConversionFX();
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

void ShuffleScreen::ScheduleGameStartTimer() {
    ShuffleController* duel = Duel();
    if (auto* counter = roundNumberCounter.Get()) counter->SetFormatItem(Framework::TextFormatItem::FromNumber(roundNumberPlaceholder, duel->RoundIndex(), 0));
    ShowCountdown(false);
    const std::int64_t left = duel->TurnTimeRestMs();
    Engine::Log::Info("SHUFFLE ScheduleGameStartTimer");
    const float wait = left > COUNTDOWN_MS ? static_cast<float>(left - COUNTDOWN_MS) / 1000.0F : 0.0F;
    StartRoutine([](Engine::Ref<ShuffleScreen> self, float seconds) -> Engine::Routine {
        if (seconds > 0) co_await Engine::WaitForSeconds(seconds);
        ShuffleScreen* screen = self.Get();
        if (screen == nullptr) co_return;
        Engine::Log::InfoF("SHUFFLE {0}", static_cast<int>(screen->currentState));
        if (screen->currentState == ScreenState::GameStart || screen->currentState == ScreenState::RoundStart) {
            screen->ShowCountdown(true);
            if (auto* countdown = screen->gameStartTimerAnimator.Get()) countdown->Play("Run");
        }
    }(Engine::Ref<ShuffleScreen>(this), wait));
}

void ShuffleScreen::OnActorUpdated() {
    if (currentState != ScreenState::RoundFinished && currentState != ScreenState::GameOver) UpdateState();
    if (betController) betController->OnActorUpdate();
    RefreshUndo();
}

void ShuffleScreen::RedrawJournal() {
    ShuffleController* duel = Duel();
    if (Journal::ShuffleJournal* list = journal.Get(); list != nullptr && duel != nullptr) list->UpdateJournal(duel->JournalEntries());
}

// Round result ----------------------------------------------------------------------------------

void ShuffleScreen::OnRoundComplete(const JournalEntry& entry) {
    ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    const bool waitingRoundStart = duel->WaitingRoundStart();
    currentState = ScreenState::RoundFinished;
    RefreshUndo();
    ForEach<ChipWidget>(chipWidgets, [](ChipWidget& chip, int) { chip.Toggle(false); });
    ForEach<ChipWidget>(chipWidgets, [duel](ChipWidget& chip, int i) { chip.SetCount(duel->GetFreeChipsByIndex(i)); });
    enemyBetValue = entry.EnemyBet();
    Count(finalEnemyBetCounter.Get(), 0);
    Count(finalOwnBetCounter.Get(), entry.OwnBet());

    const Engine::Ref<ShuffleScreen> self(this);
    auto sequence = Engine::Tween::CreateSequence();
    if (entry.draw) {
        if (RoundRewardWidget* chest = roundRewardWidget.Get()) chest->PlayDraw();
        Play("RoundFinishedDraw");
        sequence->AppendInterval(5.0F);
        sequence->AppendCallback([self] {
            if (ShuffleScreen* screen = self.Get()) {
                screen->RedrawJournal();
                screen->HideFinalRoundBets();
            }
        });
    } else {
        if (entry.win) {
            // Chips won come back with the reward's flight.
            for (const auto& reward : entry.rewardList) {
                if (!reward.IsItem() || reward.ItemType() != BrisenKovald::Enums::ItemType::credits) continue;
                const int kind = reward.Item()->TypeSubIndex().value_or(-1);
                if (kind < 0 || kind > 2) continue;
                if (ChipWidget* chip = chipWidgets[static_cast<std::size_t>(kind)].Get()) chip->ApplyDelta(-static_cast<std::int32_t>(reward.ItemCount()), 0);
            }
        }
        Play(entry.win ? "RoundFinishedMeWin" : "RoundFinishedEnemyWin");
        sequence->AppendInterval(3.9F);
        const auto rewards = entry.rewardList;
        const bool win = entry.win;
        sequence->AppendCallback([self, rewards, win] {
            ShuffleScreen* screen = self.Get();
            RoundRewardWidget* chest = screen != nullptr ? screen->roundRewardWidget.Get() : nullptr;
            if (chest == nullptr) return;
            if (win) {
                chest->PlayMeWin(rewards);
            } else {
                chest->PlayEnemyWin(rewards);
            }
        });
        sequence->AppendInterval(3.5F);
        const std::array<std::int32_t, 3> enemy{entry.enemyBet1, entry.enemyBet2, entry.enemyBet3};
        const std::array<std::int32_t, 3> own{entry.ownBet1, entry.ownBet2, entry.ownBet3};
        const std::int32_t enemyChips = enemy[0] + enemy[1] + enemy[2];
        const std::int32_t ownChips = own[0] + own[1] + own[2];
        if (win && enemyChips > 0) {
            sequence->AppendCallback([self, enemy] {
                ShuffleScreen* screen = self.Get();
                if (screen == nullptr) return;
                ForEach<ChipWidget>(screen->chipWidgets, [&enemy](ChipWidget& chip, int i) { chip.ApplyDelta(-enemy[static_cast<std::size_t>(i)], 0); });
                screen->PlayReceiveEnemyChipsFX(enemy[0], enemy[1], enemy[2]);
            });
            const auto& fx = receiveEnemyChipsFXParams;
            sequence->AppendInterval(fx.emitInterval * static_cast<float>(std::min(enemyChips, fx.maxChipsCount)) + fx.flyDuration);
        } else if (!win && ownChips > 0) {
            sequence->AppendCallback([self, own] {
                if (ShuffleScreen* screen = self.Get()) screen->PlayChipsToEnemyEffect(own[0], own[1], own[2]);
            });
            const auto& fx = chipsToEnemyFXParams;
            sequence->AppendInterval(fx.emitInterval * static_cast<float>(std::min(fx.maxChipsCount, ownChips)) + fx.flyDuration);
        }
        sequence->AppendCallback([self] {
            if (ShuffleScreen* screen = self.Get()) {
                screen->RedrawJournal();
                screen->HideFinalRoundBets();
            }
        });
        sequence->AppendInterval(1.0F);
        sequence->AppendCallback([self] {
            ShuffleScreen* screen = self.Get();
            ShuffleController* duelNow = screen != nullptr ? screen->Duel() : nullptr;
            if (duelNow == nullptr) return;
            if (SuperPrizeWidget* line = screen->prizeBalanceLine.Get()) line->PromoteReward(duelNow->Balance(), duelNow->SuperPrize());
        });
    }
    sequence->AppendCallback([self, waitingRoundStart] {
        ShuffleScreen* screen = self.Get();
        if (screen == nullptr) return;
        screen->UpdateState();
        if (waitingRoundStart) screen->ScheduleGameStartTimer();
    });
    Run(sequence);
}

// Duel end --------------------------------------------------------------------------------------

void ShuffleScreen::OnGameFinished(ShuffleFinishReason reason, bool win) {
    const ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    if (reason == ShuffleFinishReason::NoChips) {
        const bool holdsChips = duel->Chip(1) != 0 || duel->Chip(2) != 0 || duel->Chip(3) != 0;
        finishNotificationLabel = holdsChips ? gameNotificationNoChipsEnemy : gameNotificationNoChipsOwn;
        return;
    }
    const auto find = [reason](const std::vector<GameFinishNotification>& list) -> const GameFinishNotification* {
        const auto found = std::find_if(list.begin(), list.end(), [reason](const auto& entry) { return entry.reason == reason; });
        return found != list.end() ? &*found : nullptr;
    };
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

void ShuffleScreen::PlayGameOverEffect(bool exitOnComplete) {
    if (currentState == ScreenState::GameOver) return;
    currentState = ScreenState::GameOver;
    StartRoutine([](Engine::Ref<ShuffleScreen> self, bool leave) -> Engine::Routine {
        // The claim has been sent; the wait ends with the lobby or when the duel item goes.
        while (true) {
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
        co_await Engine::WaitForSeconds(0.5F);
        ShuffleScreen* screen = self.Get();
        if (screen == nullptr) co_return;
        if (leave) {
            screen->TryNavigateBack();
        } else {
            screen->UpdateState();
        }
    }(Engine::Ref<ShuffleScreen>(this), exitOnComplete));
}

void ShuffleScreen::TryNavigateBack() {
    const Core::Counters* counters = CountersOrNull();
    if (counters != nullptr &&
        (counters->GetValue(CounterID::NumNavigationTasks) >= 1 || counters->GetValue(CounterID::NumImportantAnimations) >= 1)) {
        return;
    }
    if (auto* context = Minigames()) context->NavigateBack();
}

// Controls --------------------------------------------------------------------------------------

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

void ShuffleScreen::ButtonBackClick() {
    ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    if (CanRefuseToPlayGame()) {
        auto* context = Minigames();
        Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
        if (factory == nullptr) return;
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
        duel->RefuseGame();
        PlayGameOverEffect(false);
    }
}

void ShuffleScreen::CloseButtonClick() {
    ShuffleController* duel = Duel();
    if (duel == nullptr || currentState == ScreenState::GameOver) return;
    if (duel->WaitingMatch()) {
        duel->RefuseGame();
    } else if (duel->Disabled() || !duel->HasDuel()) {
        TryNavigateBack();
    } else if (duel->Finished()) {
        duel->RefuseGame();
        PlayGameOverEffect(true);
    }
}

void ShuffleScreen::ClaimReward() {
    ShuffleController* duel = Duel();
    if (duel == nullptr || !duel->Finished() || currentState == ScreenState::GameOver) return;
    duel->RefuseGame();
    PlayGameOverEffect(false);
}

// Animation operations --------------------------------------------------------------------------

void ShuffleScreen::OnGameStartComplete() {
    if (!chipsConversionData) return;
    const ChipsConversionInfo info = *chipsConversionData;
    const auto& fx = chipsConversionFxParams;
    const auto capped = info.GetChips(fx.maxChipsCount);
    std::vector<int> kinds = ChipFlight::BuildBetsIndexList(capped[0], capped[1], capped[2]);
    std::reverse(kinds.begin(), kinds.end());
    for (std::size_t j = 0; j < kinds.size(); ++j) {
        const auto kind = static_cast<std::size_t>(kinds[j]);
        ShuffleChipStockpileWidget* stock = chipStockWidgets[kind].Get();
        ChipWidget* chip = chipWidgets[kind].Get();
        const Engine::Ref<ChipWidget> landing(chip);
        ChipFly(kinds[j], stock != nullptr ? stock->TopChip() : nullptr, chip != nullptr ? &chip->GetGameObject() : nullptr,
                fx.initialDelay + fx.emitInterval * static_cast<float>(j), fx, [landing] {
                    if (ChipWidget* landed = landing.Get()) landed->PlayBubbleFX();
                });
    }
    float start = fx.initialDelay;
    for (int kind = 2; kind >= 0; --kind) {
        const std::int32_t real = info.GetChipsCountByIndex(kind);
        const float span = fx.emitInterval * static_cast<float>(capped[static_cast<std::size_t>(kind)]);
        const Engine::Ref<ShuffleChipStockpileWidget> stock = chipStockWidgets[static_cast<std::size_t>(kind)];
        const Engine::Ref<ChipWidget> chip = chipWidgets[static_cast<std::size_t>(kind)];
        auto sequence = Engine::Tween::CreateSequence();
        sequence->InsertCallback(start, [stock, real, span] {
            if (auto* pile = stock.Get()) pile->ApplyDelta(-real, false, span);
        });
        sequence->InsertCallback(start + fx.flyDuration, [chip, real, span] {
            if (auto* widget = chip.Get()) widget->ApplyDelta(real, span);
        });
        sequence->InsertCallback(start + span, [stock] {
            if (auto* pile = stock.Get()) pile->ToggleActive(false);
        });
        Run(sequence);
        start += span;
    }
    chipsConversionData.reset();
}

void ShuffleScreen::PromoteScoreWidget() {
    const ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    if (Score::ScoreWidget* score = ownScore.Get()) score->UpdateScore(duel->RoundsWon());
    if (Score::ScoreWidget* score = enemyScore.Get()) score->UpdateScore(duel->RoundsLost());
}

void ShuffleScreen::PromoteDuelsCounter() {
    const ShuffleController* duel = Duel();
    if (duel == nullptr || !duel->TargetOrNull()) return;
    const auto& choreography = duelsCountersChoreography;
    const std::int64_t played = duel->EnemyDuelsPlayed();
    const std::int64_t won = duel->EnemyDuelsWon();
    const Engine::Ref<Util::Components::TweenCounter> playedCounter = enemyDuelsCounter;
    const Engine::Ref<Util::Components::TweenCounter> wonCounter = enemyDuelsWinCounter;
    auto sequence = Engine::Tween::CreateSequence();
    sequence->AppendCallback([playedCounter, played, choreography] {
        if (auto* counter = playedCounter.Get()) counter->ApplyDelta(played, choreography.duelsCounterDurationInSec);
    });
    sequence->AppendInterval(choreography.duelsCounterDurationInSec +
                             (choreography.pauseBetweenCountersInSec > 0 ? choreography.pauseBetweenCountersInSec : 0.0F));
    sequence->AppendCallback([wonCounter, won, choreography] {
        if (auto* counter = wonCounter.Get()) counter->ApplyDelta(won, choreography.duelsWinCounterDurationInSec);
    });
    Run(sequence);
}

void ShuffleScreen::PlayEnemyBetOpeningFX() {
    for (const auto& box : {ownBetWidget, enemyBetWidget}) {
        if (auto* states = box.Get()) states->SetBool(finalBetVisibleParameter, true);
    }
    if (auto* counter = finalEnemyBetCounter.Get()) counter->UpdateValue(counter->PointValue() + enemyBetValue, 1.0F);
}

void ShuffleScreen::PlayOwnBetChangedFX() {
    if (auto* states = ownBetWidget.Get()) states->SetTrigger(betBubbleTrigger);
}

void ShuffleScreen::PlayEnemyBetChangedFX() {
    if (auto* states = enemyBetWidget.Get()) states->SetTrigger(betBubbleTrigger);
}

void ShuffleScreen::PlayGameWinEffect() {
    const ShuffleController* duel = Duel();
    if (duel != nullptr && duel->Balance() > 0) playGameWinFX.Invoke();
    ToggleGameWinnerFX(true);
}

void ShuffleScreen::ToggleGameWinnerFX(bool isActive) {
    const ShuffleController* duel = Duel();
    const std::int32_t balance = duel != nullptr ? duel->Balance() : 0;
    isMeWonTheGame.Invoke(isActive && balance > 0);
    isEnemyWonTheGame.Invoke(isActive && balance < 0);
}

void ShuffleScreen::HideFinalRoundBets() {
    for (const auto& box : {ownBetWidget, enemyBetWidget}) {
        if (auto* states = box.Get()) states->SetBool(finalBetVisibleParameter, false);
    }
    Count(ownBetCounter.Get(), 0);
}

// Chip flights ----------------------------------------------------------------------------------

void ShuffleScreen::ChipFly(int kind, const GameObject* source, const GameObject* target, float delay, const ChipsFlyEffectParams& fx,
                            std::function<void()> onComplete) {
    const GameObject* chipTemplate = kind >= 0 && kind < 3 ? chipLootEffects[static_cast<std::size_t>(kind)].Get() : nullptr;
    Run(ChipFlight::Play(chipTemplate, lootLayer.Get(), source, target, delay, fx, std::move(onComplete)));
}

void ShuffleScreen::PlayBetChangedFX(const std::array<std::int32_t, 3>& delta) {
    int n = 0;
    GameObject* betBox = ownBetCounter.Get() != nullptr ? &ownBetCounter.Get()->GetGameObject() : nullptr;
    const Engine::Ref<ShuffleScreen> self(this);
    for (int i = 0; i < 3; ++i) {
        const std::int32_t d = delta[static_cast<std::size_t>(i)];
        if (d == 0) continue;
        ChipWidget* chip = chipWidgets[static_cast<std::size_t>(i)].Get();
        GameObject* chipObject = chip != nullptr ? &chip->GetGameObject() : nullptr;
        const Engine::Ref<ChipWidget> landing(chip);
        if (d > 0) {
            if (chip != nullptr) chip->ApplyDelta(-d, 0);
        } else {
            if (BetController* bets = betController.get(); bets != nullptr && ownBetCounter.Get() != nullptr) {
                ownBetCounter.Get()->UpdateValue(bets->CurrentBet(), -1);
            }
            ownBetChanged.Invoke();
        }
        FX::FlyRules::Vibrate(vibrationDoBet);
        const float delayed = doBetFXParams.emitInterval * static_cast<float>(n);
        n += std::abs(d);
        const auto onLanding = [self, landing, d] {
            ShuffleScreen* screen = self.Get();
            const ShuffleController* duel = screen != nullptr ? screen->Duel() : nullptr;
            if (duel == nullptr || !duel->RoundActive()) return;
            if (d > 0) {
                if (auto* counter = screen->ownBetCounter.Get(); counter != nullptr && screen->betController) {
                    counter->UpdateValue(screen->betController->CurrentBet(), -1);
                }
                screen->ownBetChanged.Invoke();
            } else if (ChipWidget* chipLanded = landing.Get()) {
                chipLanded->ApplyDelta(-d, 0);
                chipLanded->PlayBubbleFX();
            }
        };
        if (d > 0) {
            ChipFly(i, chipObject, betBox, delayed, doBetFXParams, onLanding);
        } else {
            ChipFly(i, betBox, chipObject, delayed, undoBetFXParams, onLanding);
        }
    }
}

void ShuffleScreen::PlayChipsPurchaseEffect(const ChipsConversionInfo& info) {
    const auto& fx = chipsPurchaseFxParams;
    const auto capped = info.GetChips(fx.maxChipsCount);
    std::vector<int> kinds = ChipFlight::BuildBetsIndexList(capped[0], capped[1], capped[2]);
    std::reverse(kinds.begin(), kinds.end());
    ShuffleChipPurchaseWidget* panel = chipPurchaseWidget.Get();
    for (std::size_t j = 0; j < kinds.size(); ++j) {
        const auto kind = static_cast<std::size_t>(kinds[j]);
        const ShuffleChipPurchaseCounter* counter = panel != nullptr ? panel->GetChipsCounter(kinds[j]) : nullptr;
        ShuffleChipStockpileWidget* stock = chipStockWidgets[kind].Get();
        ChipFly(kinds[j], counter != nullptr ? &counter->GetGameObject() : nullptr, stock != nullptr ? stock->TopChip() : nullptr,
                fx.emitInterval * static_cast<float>(j), fx, {});
    }
    float t = 0;
    auto sequence = Engine::Tween::CreateSequence();
    for (int kind = 2; kind >= 0; --kind) {
        const std::int32_t received = info.GetChipsCountByIndex(kind);
        const float span = fx.emitInterval * static_cast<float>(capped[static_cast<std::size_t>(kind)]);
        const Engine::Ref<ShuffleChipStockpileWidget> stock = chipStockWidgets[static_cast<std::size_t>(kind)];
        sequence->InsertCallback(t + fx.flyDuration, [stock, received, span] {
            if (auto* pile = stock.Get()) pile->ApplyDelta(received, false, span);
        });
        t += span;
    }
    const Engine::Ref<ShuffleChipPurchaseWidget> purchase(panel);
    sequence->InsertCallback(chipsConversionFxParams.emitInterval * static_cast<float>(capped[0] + capped[1] + capped[2]), [purchase] {
        if (auto* shown = purchase.Get()) shown->UpdateVisibility();
    });
    Run(sequence);
}

void ShuffleScreen::PlayReceiveEnemyChipsFX(std::int32_t b0, std::int32_t b1, std::int32_t b2) {
    const auto& fx = receiveEnemyChipsFXParams;
    std::vector<int> kinds = ChipFlight::BuildBetsIndexList(b0, b1, b2);
    Core::Extensions::Shuffle(kinds);
    const int n = std::min(static_cast<int>(kinds.size()), fx.maxChipsCount);
    const ShuffleController* duel = Duel();
    if (auto* counter = finalEnemyBetCounter.Get(); counter != nullptr && duel != nullptr) {
        counter->UpdateValue(counter->PointValue() - duel->ChipsToNominal(b0, b1, b2), fx.flyDuration + fx.emitInterval * static_cast<float>(n));
    }
    const std::array<std::int32_t, 3> bet{b0, b1, b2};
    auto sequence = Engine::Tween::CreateSequence();
    for (int kind = 0; kind < 3; ++kind) {
        const auto first = std::find(kinds.begin(), kinds.end(), kind);
        const float position = first != kinds.end() ? static_cast<float>(first - kinds.begin()) : 0.0F;
        const Engine::Ref<ChipWidget> chip = chipWidgets[static_cast<std::size_t>(kind)];
        const std::int32_t count = bet[static_cast<std::size_t>(kind)];
        sequence->InsertCallback(fx.flyDuration + fx.emitInterval * position, [chip, count] {
            if (auto* widget = chip.Get()) widget->ApplyDelta(count);
        });
    }
    Run(sequence);
    GameObject* from = finalEnemyBetCounter.Get() != nullptr ? &finalEnemyBetCounter.Get()->GetGameObject() : nullptr;
    for (int j = 0; j < n; ++j) {
        const int kind = kinds[static_cast<std::size_t>(j)];
        ChipWidget* chip = chipWidgets[static_cast<std::size_t>(kind)].Get();
        const Engine::Ref<ChipWidget> landing(chip);
        ChipFly(kind, from, chip != nullptr ? &chip->GetGameObject() : nullptr, fx.emitInterval * static_cast<float>(j), fx, [landing] {
            if (auto* widget = landing.Get()) widget->PlayBubbleFX();
        });
    }
}

void ShuffleScreen::PlayChipsToEnemyEffect(std::int32_t b0, std::int32_t b1, std::int32_t b2) {
    const auto& fx = chipsToEnemyFXParams;
    std::vector<int> kinds = ChipFlight::BuildBetsIndexList(b0, b1, b2);
    Core::Extensions::Shuffle(kinds);
    const int n = std::min(static_cast<int>(kinds.size()), fx.maxChipsCount);
    const ShuffleController* duel = Duel();
    const std::int64_t credits = duel != nullptr ? duel->ChipsToNominal(b0, b1, b2) : 0;
    const Engine::Ref<Util::Components::TweenCounter> counter = finalOwnBetCounter;
    auto sequence = Engine::Tween::CreateSequence();
    sequence->InsertCallback(fx.flyDuration, [counter, credits, fx, n] {
        if (auto* shown = counter.Get()) shown->UpdateValue(shown->PointValue() - credits, fx.flyDuration + fx.emitInterval * static_cast<float>(n - 1));
    });
    Run(sequence);
    GameObject* from = finalOwnBetCounter.Get() != nullptr ? &finalOwnBetCounter.Get()->GetGameObject() : nullptr;
    const Engine::Ref<ShuffleScreen> self(this);
    for (int j = 0; j < n; ++j) {
        ChipFly(kinds[static_cast<std::size_t>(j)], from, enemyUserWidget.Get(), fx.emitInterval * static_cast<float>(j), fx, [self] {
            if (ShuffleScreen* screen = self.Get()) screen->enemyReceivedMyChip.Invoke();
        });
    }
}

}  // namespace Varko::Shuffle::View
