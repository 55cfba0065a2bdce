/*
 * Connects a duel screen's widgets to the ShuffleController that Duel() finds. OnStart creates the
 * BetController, subscribes to the duel's events, hooks up the chips and draws the first state;
 * from then on the duel's events drive the screen, until OnSuspend drops the subscriptions.
 * Animation clips call back into the screen through methods registered by name. Screens can be
 * cloned: the copy constructor takes over the configuration, then OnCloned redirects the
 * references to the clone's own objects. Running sequences are kept in a list so that the
 * destructor can stop them.
 */
#include "minigames/shuffle/view/ShuffleScreen.h"

#include "assets/text/TextFormatEntity.h"
#include "engine/Application.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"
#include "minigames/shuffle/JournalEntry.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/shuffle/view/BetController.h"
#include "minigames/shuffle/view/CharacterWidget.h"
#include "minigames/shuffle/view/chest/RoundRewardWidget.h"
#include "minigames/shuffle/view/chips/ChipWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipPurchaseWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipStockpileWidget.h"
#include "minigames/shuffle/view/journal/ShuffleGameRewardResultWidget.h"
#include "minigames/shuffle/view/journal/ShuffleJournal.h"
#include "minigames/shuffle/view/roulette/RouletteWidget.h"
#include "minigames/shuffle/view/score/ScoreWidget.h"
#include "minigames/shuffle/view/superprize/ItemOrBonusCounterView.h"
#include "minigames/shuffle/view/superprize/SuperPrizeWidget.h"
#include "minigames/shuffle/view/ShuffleScreenParts.h"

namespace Varko::Shuffle::View {

using BrisenKovald::Enums::ShuffleFinishReason;
using Core::CounterID;
using ScreenParts::CountersOrNull;
using ScreenParts::Minigames;

namespace {

// Binds the event names used in animation clips to screen methods. The strings are the link
// between the two, so renaming one here without changing the clip's event breaks the call.
void RegisterAnimationEvents() {
    // The static's initializer runs once, however many screens are constructed, so each name is
    // registered a single time.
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

}  // namespace

// The copy constructor does not repeat this, because a copy needs an existing screen and the first
// one came through here.
ShuffleScreen::ShuffleScreen() { RegisterAnimationEvents(); }

// Copies configuration and references, but not the state of a running screen: betController,
// subscriptions, sequences, playedState and the alive token are left out, so the clone starts with
// its own. The list is written by hand, so a new configured member has to be added here or clones
// will silently get its default. If it refers to an object inside the screen, it also needs a line
// in OnCloned.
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
    // Stops the animations still running, so that their callbacks do not reach a destroyed screen.
    // The pointers need no check, since Run refuses null.
    for (const auto& sequence : sequences) sequence->Kill();
}

// After copying, the references still point into the source screen; each one is replaced here by
// its counterpart in the clone. A reference left out would make the clone drive the source's
// widget. The array members are mapped element by element.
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

// Looked up on each call rather than stored, and null when there is no minigames context or it has
// no duel; callers have to check.
ShuffleController* ShuffleScreen::Duel() const {
    auto* context = Minigames();
    return context != nullptr ? context->ShuffleOrNull() : nullptr;
}

// Life ------------------------------------------------------------------------------------------

void ShuffleScreen::OnEnable() {
    StageBehaviour::OnEnable();
    // Paired with the Decrement in OnDisable, so the counter covers the time this screen is
    // enabled.
    if (Core::Counters* counters = CountersOrNull()) counters->Increment(CounterID::NumActiveMinigames);
    const std::weak_ptr<bool> self = alive;
    // The token lets the handler return early if the screen is gone by the time it runs; pauseId
    // is kept for OnDisable to unsubscribe with. Returning from a pause does nothing here, and
    // neither does a pause once the search for an opponent is over.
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
    // The base class goes last here and first in OnEnable, so the screen's own teardown runs
    // before the base's.
    StageBehaviour::OnDisable();
}

void ShuffleScreen::OnStart() {
    ShuffleController* duel = Duel();
    // Without a duel the screen stays unconnected: no bet controller, no subscriptions and no chip
    // callbacks.
    if (duel == nullptr) return;
    // Made once and kept over later starts, together with its bet history. It holds a reference to
    // the duel, which therefore has to outlive it.
    if (!betController) betController = std::make_unique<BetController>(*duel);
    Subscribe();
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the loop is long over when a chip is pressed.
        // Empty chip slots are skipped.
        if (ChipWidget* chip = chipWidgets[static_cast<std::size_t>(i)].Get()) chip->SetBetCallback([this, i] { DoBet(i); });
    }
    ShowCountdown(false);
    ResetGameWidgets();
    ResetCounters();
    UpdateState();
}

// betController stays, so OnStart can resume with the same history after subscribing again.
void ShuffleScreen::OnSuspend() { Unsubscribe(); }

void ShuffleScreen::Subscribe() {
    ShuffleController* duel = Duel();
    // Stops a second OnStart from adding the handlers twice, which would run OnActorUpdated two
    // times per update. The flag is set after the duel check, so a call made without a duel can be
    // repeated later.
    if (subscribed || duel == nullptr) return;
    subscribed = true;
    // The handlers hold a bare this, so the subscriptions must not outlive the screen.
    subscriptions.Add(duel->EvUpdated, [this] { OnActorUpdated(); });
    subscriptions.Add(duel->EvRoundComplete, [this](const JournalEntry& entry) { OnRoundComplete(entry); });
    // Passed straight on as the screen's own event, with no other work here.
    subscriptions.Add(duel->EvEnemyBetChanged, [this] { enemyBetChanged.Invoke(); });
    subscriptions.Add(duel->EvGameFinished, [this](ShuffleFinishReason reason, bool win) { OnGameFinished(reason, win); });
    // Chips bought with coins and with diamonds share one effect; the info passed along is what
    // tells them apart.
    subscriptions.Add(duel->EvCoinsConvertedToChips, [this](const ChipsConversionInfo& info) { PlayChipsPurchaseEffect(info); });
    subscriptions.Add(duel->EvDiamondsConvertedToChips, [this](const ChipsConversionInfo& info) { PlayChipsPurchaseEffect(info); });
}

void ShuffleScreen::Unsubscribe() {
    subscriptions.Clear();
    // Has to be reset along with the list, or the next Subscribe would return early and leave the
    // screen deaf to the duel.
    subscribed = false;
}

void ShuffleScreen::Run(std::shared_ptr<Engine::Sequence> sequence) {
    if (!sequence) return;
    // Finished sequences are dropped when a new one arrives, which keeps the list from growing.
    // With two finished and one running, the list shrinks to one and then holds two.
    std::erase_if(sequences, [](const auto& tween) { return !tween->IsActive(); });
    sequences.push_back(std::move(sequence));
}

void ShuffleScreen::Play(const std::string& state) {
    // Recorded even when there is no animator, so playedState tells which state was last asked
    // for, not what is visible.
    playedState = state;
    if (auto* states = animator.Get()) states->Play(state);
}

void ShuffleScreen::ShowCountdown(bool shown) {
    // Switches the whole object that carries the countdown's animator, not just the animation.
    if (auto* countdown = gameStartTimerAnimator.Get()) countdown->GetGameObject().SetActive(shown);
}

bool ShuffleScreen::CountdownShown() const {
    const auto* countdown = gameStartTimerAnimator.Get();
    // Reads back the flag that ShowCountdown sets; without a countdown animator the answer is
    // false.
    return countdown != nullptr && countdown->GetGameObject().ActiveSelf();
}

// Sends false until OnStart has made the bet controller. After that, a history holding just its
// opening state gives false, and one accepted press makes it true while the round is active.
void ShuffleScreen::RefreshUndo() { canUndoBet.Invoke(betController && betController->CanUndoBet()); }

}  // namespace Varko::Shuffle::View
