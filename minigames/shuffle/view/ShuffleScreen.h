/*
 * Holds the duel screen's widgets, timings and events, and declares the steps that turn the duel's
 * progress into animation. A round's outcome comes in through OnRoundComplete, which sets
 * currentState itself, stores what later steps need and queues a timed sequence that ends in
 * UpdateState. Meanwhile animations call the public operations at their own moments, and those use
 * what was stored, such as enemyBetValue, or ask the controller afresh. Chip widgets, bets and
 * flights share one index for the chip kind, 0 to 2.
 */
#pragma once
// The duel's full-screen content: the lobby, the matching roulette, the rounds with their bets,
// chest, scores and journal, and the end of the duel with its rewards.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/utils/SerializableEvent.h"
#include "core/views/stage/StageBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "minigames/shuffle/ChipsConversionInfo.h"
#include "minigames/shuffle/view/flights/ChipsFlyEffectParams.h"
#include "server/protocol/Enums.h"
#include "widgets/users/UserFormat.h"

namespace Engine {
class Animator;
class GameObject;
class Sequence;
class TextLabel;
}  // namespace Engine
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Util::Components {
class TweenCounter;
}

namespace Varko::Shuffle {
class ShuffleController;
struct JournalEntry;
}  // namespace Varko::Shuffle

namespace Varko::Shuffle::View {

class BetController;
class CharacterWidget;
class ChipWidget;
class RoundRewardWidget;
class ShuffleChipPurchaseWidget;
class ShuffleChipStockpileWidget;
class ShuffleGameRewardResultWidget;
class SuperPrizeWidget;
namespace Journal {
class ShuffleJournal;
}
namespace Roulette {
class RouletteWidget;
}
namespace Score {
class ScoreWidget;
}

// OnRoundComplete sets RoundFinished directly when the outcome arrives, and the sequence it starts
// ends with a call to UpdateState, so a round's result is not cut short by its own bookkeeping.
enum class ScreenState : std::int32_t {
    None = 0,
    Disabled = 1,
    Matching = 2,
    GameStart = 3,
    RoundStart = 4,
    RoundActive = 5,
    RoundFinished = 6,
    GameFinished = 7,
    GameOver = 8,
};

/// The text shown at the end of a duel for one reason.
struct GameFinishNotification {
    BrisenKovald::Enums::ShuffleFinishReason reason{};
    std::string textId;
};

// Timings for PromoteDuelsCounter, which runs the two counters one after the other. With the
// defaults the win counter starts after 1 + 0 = 1 second.
struct DuelsCountersChoreography {
    float duelsCounterDurationInSec = 1;
    float duelsWinCounterDurationInSec = 1;
    // Zero or less adds no pause; a negative value does not make the counters overlap.
    float pauseBetweenCountersInSec = 0;
};

/// Reads the phase and the numbers from `ShuffleController`, sends the player's choices and plays
/// each phase's choreography. While a round result or the game over plays (RoundFinished,
/// GameOver), duel updates do not redraw the state; the bet sender still sees them. Once the
/// result is claimed (GameOver), back and close leave the screen without waiting for the
/// server's answer, so a lost answer cannot hold the player on the result.
class ShuffleScreen final : public Framework::StageBehaviour {
public:
    ENGINE_CLONEABLE(ShuffleScreen)
    /// The countdown covers this much of the end of the turn timer (ms).
    static constexpr std::int64_t COUNTDOWN_MS = 2800;

    ShuffleScreen();
    /// A copy has its own bet history and state.
    ShuffleScreen(const ShuffleScreen& other);
    // BetController is only forward-declared here, so the destructor has to be defined where that
    // type is complete; otherwise the unique_ptr could not delete it.
    ~ShuffleScreen() override;
    void OnCloned(const Engine::CloneMap& map) override;

    // Controls
    void StartGameClick();
    void InfoClick();
    void DoBet(int index);
    void UndoBet();
    void ButtonBackClick();
    void CloseButtonClick();
    void ClaimReward();

    // Called by the screen's animations
    void OnGameStartComplete();
    // Takes the rounds won and lost at the moment of the call, so the animation decides when the
    // new score appears.
    void PromoteScoreWidget();
    void PromoteDuelsCounter();
    // Needs enemyBetValue and a zeroed finalEnemyBetCounter, both prepared by OnRoundComplete.
    void PlayEnemyBetOpeningFX();
    void PlayOwnBetChangedFX();
    void PlayEnemyBetChangedFX();
    void PlayGameWinEffect();
    // The round's sequence calls this too. A second call changes nothing, because it sets fixed
    // values instead of adding to them.
    void HideFinalRoundBets();
    void ToggleGameWinnerFX(bool isActive);

    [[nodiscard]] ScreenState State() const { return currentState; }
    /// The state last played on the screen's animator.
    [[nodiscard]] const std::string& PlayedState() const { return playedState; }
    [[nodiscard]] bool CountdownShown() const;
    // Dereferences the pointer without a test, so callers need betController to be set.
    [[nodiscard]] BetController& Bets() const { return *betController; }

    // Events raised to the template
    Util::SerializableEvent<> ownBetChanged{"ownBetChanged"};
    Util::SerializableEvent<> enemyBetChanged{"enemyBetChanged"};
    // Raised once for each flight that lands, so the number of chips shown flying, not the size of
    // the bet, sets how often it comes.
    Util::SerializableEvent<> enemyReceivedMyChip{"enemyReceivedMyChip"};
    Util::SerializableEvent<const Framework::Users::UserFormat&> enemyUpdated{"enemyUpdated"};
    Util::SerializableEvent<> playGameWinFX{"playGameWinFX"};
    Util::SerializableEvent<> showGameFinishNotification{"showGameFinishNotification"};
    Util::SerializableEvent<bool> canUndoBet{"canUndoBet"};
    Util::SerializableEvent<bool> canStartMatching{"canStartMatching"};
    Util::SerializableEvent<bool> hasEnoughChipsToPlayGame{"hasEnoughChipsToPlayGame"};
    Util::SerializableEvent<bool> isGameActive{"isGameActive"};
    // This and isEnemyWonTheGame are raised together on each toggle, with false as well as true,
    // so listeners can switch an effect off. A balance of zero gives false to both.
    Util::SerializableEvent<bool> isMeWonTheGame{"isMeWonTheGame"};
    Util::SerializableEvent<bool> isEnemyWonTheGame{"isEnemyWonTheGame"};

    Engine::Ref<Framework::TextFormatEntity> roundNumberTitle;
    Engine::Ref<Framework::TextFormatEntity> roundNumberCounter;
    std::string roundNumberPlaceholder = "round";
    std::string totalRoundNumberPlaceholder = "total";
    Engine::Ref<Engine::Animator> ownBetWidget;
    Engine::Ref<Engine::Animator> enemyBetWidget;
    // Its object is also the place where chips land when a bet is raised and take off when it is
    // undone.
    Engine::Ref<Util::Components::TweenCounter> ownBetCounter;
    Engine::Ref<Util::Components::TweenCounter> finalOwnBetCounter;
    Engine::Ref<Util::Components::TweenCounter> finalEnemyBetCounter;
    Engine::Ref<Util::Components::TweenCounter> enemyDuelsCounter;
    Engine::Ref<Util::Components::TweenCounter> enemyDuelsWinCounter;
    Engine::Ref<Engine::GameObject> enemyUserWidget;
    Engine::Ref<Util::Components::TweenCounter> coinsCounter;
    Engine::Ref<RoundRewardWidget> roundRewardWidget;
    Engine::Ref<Roulette::RouletteWidget> rouletteWidget;
    Engine::Ref<Score::ScoreWidget> ownScore;
    Engine::Ref<Score::ScoreWidget> enemyScore;
    Engine::Ref<CharacterWidget> characterWidget;
    Engine::Ref<Engine::TextLabel> finalOwnScore;
    Engine::Ref<Engine::TextLabel> finalEnemyScore;
    Engine::Ref<Framework::TextFormatEntity> minBetLabel;
    std::string minBetPlaceholder = "bet";
    Engine::Ref<Engine::GameObject> lootLayer;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<ShuffleChipPurchaseWidget> chipPurchaseWidget;
    Engine::Ref<SuperPrizeWidget> prizeBalanceLine;
    // The index is the chip kind, and it must mean the same in chipStockWidgets, chipLootEffects
    // and the bet and delta arrays. Reordering one of them alone would send chips to the wrong
    // widget.
    std::array<Engine::Ref<ChipWidget>, 3> chipWidgets;
    std::array<Engine::Ref<ShuffleChipStockpileWidget>, 3> chipStockWidgets;
    std::array<Engine::Ref<Engine::GameObject>, 3> chipLootEffects;
    Engine::Ref<Journal::ShuffleJournal> journal;
    Engine::Ref<ShuffleGameRewardResultWidget> earnedRewardsWidget;
    std::string exitGameConfirmationDialogDesc = "shuffle_exit_question";
    Engine::Ref<Engine::Animator> gameStartTimerAnimator;
    std::string vibrationGameStart;
    std::string vibrationDoBet;
    DuelsCountersChoreography duelsCountersChoreography;
    ChipsFlyEffectParams chipsConversionFxParams;
    ChipsFlyEffectParams chipsPurchaseFxParams;
    // OnRoundComplete works out its waiting time from these values too, so a longer flight also
    // delays the journal and the hiding of the bets. The same holds for receiveEnemyChipsFXParams.
    ChipsFlyEffectParams chipsToEnemyFXParams;
    ChipsFlyEffectParams receiveEnemyChipsFXParams;
    ChipsFlyEffectParams doBetFXParams;
    ChipsFlyEffectParams undoBetFXParams;
    std::vector<GameFinishNotification> winFinishNotifications;
    std::vector<GameFinishNotification> finishNotifications;
    std::string gameNotificationNoChipsOwn;
    std::string gameNotificationNoChipsEnemy;
    std::vector<Engine::Ref<Framework::TextFormatEntity>> gameFinishReasonLabels;
    // Name of a bool that is set on both bet boxes' animators, so both need it under this name.
    std::string finalBetVisibleParameter = "Final";
    std::string betBubbleTrigger = "Bubble";

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnSuspend() override;

private:
    [[nodiscard]] ShuffleController* Duel() const;
    [[nodiscard]] ScreenState GetScreenState() const;
    [[nodiscard]] bool CanRefuseToPlayGame() const;
    void UpdateState();
    void EnterState(ScreenState next, ScreenState previous);
    void ResetGameWidgets();
    void ResetCounters();
    void SetupChipsConversionFX();
    void ScheduleGameStartTimer();
    void OnActorUpdated();
    void OnRoundComplete(const JournalEntry& entry);
    void OnGameFinished(BrisenKovald::Enums::ShuffleFinishReason reason, bool win);
    void ShowGameFinishNotification();
    void SetupGameResults();
    void PlayGameOverEffect(bool exitOnComplete);
    void TryNavigateBack();
    void Play(const std::string& state);
    void ShowCountdown(bool shown);
    void RefreshUndo();
    // Signed change for each kind: positive moves chips into the bet, negative returns them, zero
    // starts no flight.
    void PlayBetChangedFX(const std::array<std::int32_t, 3>& delta);
    void PlayChipsPurchaseEffect(const ChipsConversionInfo& info);
    // Adds the chips to the widgets as they land, so the caller must first take the same amounts
    // off, as OnRoundComplete does.
    void PlayReceiveEnemyChipsFX(std::int32_t b0, std::int32_t b1, std::int32_t b2);
    void PlayChipsToEnemyEffect(std::int32_t b0, std::int32_t b1, std::int32_t b2);
    void ChipFly(int kind, const Engine::GameObject* source, const Engine::GameObject* target, float delay, const ChipsFlyEffectParams& fx,
                 std::function<void()> onComplete);
    void RedrawJournal();
    void Subscribe();
    void Unsubscribe();
    void Run(std::shared_ptr<Engine::Sequence> sequence);

    // A unique_ptr cannot be copied, which is why the copy constructor is written by hand.
    std::unique_ptr<BetController> betController;
    // Doubles as a one-time flag: OnGameStartComplete plays the conversion only while this holds a
    // value, and empties it afterwards.
    std::optional<ChipsConversionInfo> chipsConversionData;
    ScreenState currentState = ScreenState::None;
    bool subscribed = false;
    std::int64_t enemyId = 0;
    // Kept from the round's outcome because the animation that reveals the enemy's bet asks for it
    // later.
    std::int64_t enemyBetValue = 0;
    std::string finishNotificationLabel;
    std::string playedState;
    Engine::Subscriptions subscriptions;
    Engine::SubscriptionId pauseId = 0;
    std::vector<std::shared_ptr<Engine::Sequence>> sequences;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Shuffle::View
