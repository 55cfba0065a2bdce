// The duel screen's choreography: the round result's sequence, the operations its animations
// call, and the chip flights between the stock, the chip widgets, the bet boxes and the opponent.

#include "minigames/shuffle/view/ShuffleScreen.h"

#include <algorithm>

#include "core/collections/Extensions.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "minigames/shuffle/JournalEntry.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/shuffle/view/BetController.h"
#include "minigames/shuffle/view/chest/RoundRewardWidget.h"
#include "minigames/shuffle/view/chips/ChipWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipPurchaseCounter.h"
#include "minigames/shuffle/view/chips/ShuffleChipPurchaseWidget.h"
#include "minigames/shuffle/view/chips/ShuffleChipStockpileWidget.h"
#include "minigames/shuffle/view/flights/ChipFlight.h"
#include "minigames/shuffle/view/score/ScoreWidget.h"
#include "minigames/shuffle/view/superprize/ItemOrBonusCounterView.h"
#include "minigames/shuffle/view/superprize/SuperPrizeWidget.h"
#include "widgets/effects/FlyRules.h"
#include "minigames/shuffle/view/ShuffleScreenParts.h"

namespace Varko::Shuffle::View {

using Engine::GameObject;
using ScreenParts::Count;
using ScreenParts::ForEach;

// Round result ----------------------------------------------------------------------------------

void ShuffleScreen::OnRoundComplete(const JournalEntry& entry) {
    ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    // Read now, because the controller may have moved on by the time the sequence ends, and the
    // last step still has to know how things stood when the round finished.
    const bool waitingRoundStart = duel->WaitingRoundStart();
    currentState = ScreenState::RoundFinished;
    RefreshUndo();
    ForEach<ChipWidget>(chipWidgets, [](ChipWidget& chip, int) { chip.Toggle(false); });
    // The controller's counts replace whatever the bet flights left on the widgets. On a win,
    // parts of them are taken off again below so that the arriving chips can bring them back.
    ForEach<ChipWidget>(chipWidgets, [duel](ChipWidget& chip, int i) { chip.SetCount(duel->GetFreeChipsByIndex(i)); });
    enemyBetValue = entry.EnemyBet();
    // PlayEnemyBetOpeningFX adds enemyBetValue to what this counter holds, so it must start from
    // zero: a bet of 30 then runs from 0 to 30. The player's own bet is shown in full at once.
    Count(finalEnemyBetCounter.Get(), 0);
    Count(finalOwnBetCounter.Get(), entry.OwnBet());

    // The callbacks run seconds later, so they hold a Ref and not a plain pointer; each one asks
    // for the screen again and does nothing if it is gone.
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
                // Only credits items are chips here. The IsItem test stands first so that the
                // item's type and subtype are read only for rewards that are items.
                if (!reward.IsItem() || reward.ItemType() != BrisenKovald::Enums::ItemType::credits) continue;
                // The subtype serves as the chip kind. A missing one becomes -1 and is skipped
                // like anything above 2, since both would index outside chipWidgets.
                const int kind = reward.Item()->TypeSubIndex().value_or(-1);
                if (kind < 0 || kind > 2) continue;
                // Lowers the count that was just set: with 12 free chips and a reward of 3, the
                // widget shows 9 for now. The zero makes the change at once, without a running
                // count.
                if (ChipWidget* chip = chipWidgets[static_cast<std::size_t>(kind)].Get()) chip->ApplyDelta(-static_cast<std::int32_t>(reward.ItemCount()), 0);
            }
        }
        Play(entry.win ? "RoundFinishedMeWin" : "RoundFinishedEnemyWin");
        sequence->AppendInterval(3.9F);
        // Copied because entry is only borrowed for this call, while the chest opens seconds after
        // it has returned.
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
        // Fields numbered 1 to 3 become indices 0 to 2, the same order as chipWidgets.
        const std::array<std::int32_t, 3> enemy{entry.enemyBet1, entry.enemyBet2, entry.enemyBet3};
        const std::array<std::int32_t, 3> own{entry.ownBet1, entry.ownBet2, entry.ownBet3};
        const std::int32_t enemyChips = enemy[0] + enemy[1] + enemy[2];
        const std::int32_t ownChips = own[0] + own[1] + own[2];
        // If the losing side bet no chips, neither branch applies and the clean-up follows without
        // an extra wait.
        if (win && enemyChips > 0) {
            sequence->AppendCallback([self, enemy] {
                ShuffleScreen* screen = self.Get();
                if (screen == nullptr) return;
                // Takes off exactly what the flight started on the next line adds back. For an
                // enemy bet of 2, 1 and 0 chips the widgets drop by 2 and 1, then climb to the
                // same counts as the chips land.
                ForEach<ChipWidget>(screen->chipWidgets, [&enemy](ChipWidget& chip, int i) { chip.ApplyDelta(-enemy[static_cast<std::size_t>(i)], 0); });
                screen->PlayReceiveEnemyChipsFX(enemy[0], enemy[1], enemy[2]);
            });
            const auto& fx = receiveEnemyChipsFXParams;
            // Waits until the flights are over: with 3 chips, an interval of 0.1 and a flight of
            // 0.5 seconds this is 0.1 * 3 + 0.5 = 0.8. Chips above the cap do not fly, so they add
            // no time.
            sequence->AppendInterval(fx.emitInterval * static_cast<float>(std::min(enemyChips, fx.maxChipsCount)) + fx.flyDuration);
        } else if (!win && ownChips > 0) {
            sequence->AppendCallback([self, own] {
                if (ShuffleScreen* screen = self.Get()) screen->PlayChipsToEnemyEffect(own[0], own[1], own[2]);
            });
            const auto& fx = chipsToEnemyFXParams;
            sequence->AppendInterval(fx.emitInterval * static_cast<float>(std::min(fx.maxChipsCount, ownChips)) + fx.flyDuration);
        }
        // Placed after the wait because the flights start from the final bet counters, which would
        // otherwise be hidden while chips still leave them.
        sequence->AppendCallback([self] {
            if (ShuffleScreen* screen = self.Get()) {
                screen->RedrawJournal();
                screen->HideFinalRoundBets();
            }
        });
        sequence->AppendInterval(1.0F);
        // Balance and prize are read from the controller when the step runs, not when the round
        // ended, so the line shows the latest numbers.
        sequence->AppendCallback([self] {
            ShuffleScreen* screen = self.Get();
            ShuffleController* duelNow = screen != nullptr ? screen->Duel() : nullptr;
            if (duelNow == nullptr) return;
            if (SuperPrizeWidget* line = screen->prizeBalanceLine.Get()) line->PromoteReward(duelNow->Balance(), duelNow->SuperPrize());
        });
    }
    // Shared by draws and decided rounds. The state is refreshed first, and only then is the start
    // timer scheduled, if the round had finished while the next start was being awaited.
    sequence->AppendCallback([self, waitingRoundStart] {
        ShuffleScreen* screen = self.Get();
        if (screen == nullptr) return;
        screen->UpdateState();
        if (waitingRoundStart) screen->ScheduleGameStartTimer();
    });
    Run(sequence);
}

// Animation operations --------------------------------------------------------------------------

void ShuffleScreen::OnGameStartComplete() {
    // Plays the change of stock into playable chips. Without stored conversion data there is
    // nothing to show, so a repeated call from the animation does nothing.
    if (!chipsConversionData) return;
    const ChipsConversionInfo info = *chipsConversionData;
    const auto& fx = chipsConversionFxParams;
    // Two sets of amounts are used from here on: the capped ones decide how many chips fly, the
    // real ones decide how far the counters move. If 50 chips are represented by 5 flights, the
    // pile still loses all 50.
    const auto capped = info.GetChips(fx.maxChipsCount);
    std::vector<int> kinds = ChipFlight::BuildBetsIndexList(capped[0], capped[1], capped[2]);
    // Reversed so that the flights leave in the order the counter loop below expects, with kind 2
    // first and kind 0 last.
    std::reverse(kinds.begin(), kinds.end());
    for (std::size_t j = 0; j < kinds.size(); ++j) {
        const auto kind = static_cast<std::size_t>(kinds[j]);
        ShuffleChipStockpileWidget* stock = chipStockWidgets[kind].Get();
        ChipWidget* chip = chipWidgets[kind].Get();
        // The chip lands after this call has returned, so the callback checks that the widget
        // still exists before playing its effect.
        const Engine::Ref<ChipWidget> landing(chip);
        ChipFly(kinds[j], stock != nullptr ? stock->TopChip() : nullptr, chip != nullptr ? &chip->GetGameObject() : nullptr,
                fx.initialDelay + fx.emitInterval * static_cast<float>(j), fx, [landing] {
                    if (ChipWidget* landed = landing.Get()) landed->PlayBubbleFX();
                });
    }
    float start = fx.initialDelay;
    // Gives each kind a window as long as its own flights take to leave. With capped amounts of 2,
    // 1 and 3, an initial delay of 0.5 and an interval of 0.1, kind 2 starts at 0.5, kind 1 at 0.8
    // and kind 0 at 0.9. The direction of this loop must match the reversed list, or piles would
    // shrink while another kind is flying.
    for (int kind = 2; kind >= 0; --kind) {
        const std::int32_t real = info.GetChipsCountByIndex(kind);
        const float span = fx.emitInterval * static_cast<float>(capped[static_cast<std::size_t>(kind)]);
        const Engine::Ref<ShuffleChipStockpileWidget> stock = chipStockWidgets[static_cast<std::size_t>(kind)];
        const Engine::Ref<ChipWidget> chip = chipWidgets[static_cast<std::size_t>(kind)];
        auto sequence = Engine::Tween::CreateSequence();
        // The pile shrinks from the first departure, while the chip widget grows one flight time
        // later, when the first chip arrives.
        sequence->InsertCallback(start, [stock, real, span] {
            if (auto* pile = stock.Get()) pile->ApplyDelta(-real, false, span);
        });
        sequence->InsertCallback(start + fx.flyDuration, [chip, real, span] {
            if (auto* widget = chip.Get()) widget->ApplyDelta(real, span);
        });
        // The pile is switched off once its last chip is due to have left; switching it off
        // earlier would cut its countdown short.
        sequence->InsertCallback(start + span, [stock] {
            if (auto* pile = stock.Get()) pile->ToggleActive(false);
        });
        Run(sequence);
        start += span;
    }
    // The data is used up here. Keeping it would let another call subtract the stock and add the
    // chips a second time.
    chipsConversionData.reset();
}

void ShuffleScreen::PromoteScoreWidget() {
    const ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    if (Score::ScoreWidget* score = ownScore.Get()) score->UpdateScore(duel->RoundsWon());
    if (Score::ScoreWidget* score = enemyScore.Get()) score->UpdateScore(duel->RoundsLost());
}

// Runs the enemy's played duels first and the won ones after them. It needs a target, and leaves
// both counters alone when there is none.
void ShuffleScreen::PromoteDuelsCounter() {
    const ShuffleController* duel = Duel();
    if (duel == nullptr || !duel->TargetOrNull()) return;
    const auto& choreography = duelsCountersChoreography;
    // Both totals are read before the sequence starts, so the two counters belong to the same
    // moment even though the second one starts later.
    const std::int64_t played = duel->EnemyDuelsPlayed();
    const std::int64_t won = duel->EnemyDuelsWon();
    const Engine::Ref<Util::Components::TweenCounter> playedCounter = enemyDuelsCounter;
    const Engine::Ref<Util::Components::TweenCounter> wonCounter = enemyDuelsWinCounter;
    auto sequence = Engine::Tween::CreateSequence();
    // The timings are captured by copy, since the callback runs after this function has ended.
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
    // Counts up from the present value over one second. OnRoundComplete has set that value to
    // zero, which makes the end value the enemy's full bet.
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
    // The win effect needs a positive balance; the toggle below is called in any case and picks
    // the winner from the sign itself.
    if (duel != nullptr && duel->Balance() > 0) playGameWinFX.Invoke();
    ToggleGameWinnerFX(true);
}

void ShuffleScreen::ToggleGameWinnerFX(bool isActive) {
    const ShuffleController* duel = Duel();
    const std::int32_t balance = duel != nullptr ? duel->Balance() : 0;
    // Passing isActive into both conditions makes one method serve for on and off: with false,
    // both events carry false whatever the balance is.
    isMeWonTheGame.Invoke(isActive && balance > 0);
    isEnemyWonTheGame.Invoke(isActive && balance < 0);
}

void ShuffleScreen::HideFinalRoundBets() {
    for (const auto& box : {ownBetWidget, enemyBetWidget}) {
        if (auto* states = box.Get()) states->SetBool(finalBetVisibleParameter, false);
    }
    // Clears the running bet's counter, not the final one, so the box starts the next bets from
    // zero.
    Count(ownBetCounter.Get(), 0);
}

// Chip flights ----------------------------------------------------------------------------------

void ShuffleScreen::ChipFly(int kind, const GameObject* source, const GameObject* target, float delay, const ChipsFlyEffectParams& fx,
                            std::function<void()> onComplete) {
    // A kind outside 0 to 2 gives a null template instead of an index past the end of the array.
    const GameObject* chipTemplate = kind >= 0 && kind < 3 ? chipLootEffects[static_cast<std::size_t>(kind)].Get() : nullptr;
    Run(ChipFlight::Play(chipTemplate, lootLayer.Get(), source, target, delay, fx, std::move(onComplete)));
}

void ShuffleScreen::PlayBetChangedFX(const std::array<std::int32_t, 3>& delta) {
    // Counts the chips of the kinds handled so far, so that flights of different kinds leave in
    // turn. For a delta of 2, 0 and 1 with an interval of 0.1, kind 0 leaves at 0 and kind 2 at
    // 0.2 seconds. Each changed kind sends one flight, whatever its amount.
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
            // The side that gives chips changes at once and the side that gets them changes on
            // landing. A raised bet leaves the chip widget here and reaches the bet counter in
            // onLanding.
            if (chip != nullptr) chip->ApplyDelta(-d, 0);
        } else {
            if (BetController* bets = betController.get(); bets != nullptr && ownBetCounter.Get() != nullptr) {
                // Undoing works the other way round: the bet counter falls before the flight, and
                // the chips return to their widget when it lands.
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
            // A flight may land after the round has stopped being active. It must then change
            // nothing, because OnRoundComplete sets the chip counts from the controller and a late
            // delta would shift them.
            if (duel == nullptr || !duel->RoundActive()) return;
            if (d > 0) {
                if (auto* counter = screen->ownBetCounter.Get(); counter != nullptr && screen->betController) {
                    // Takes the current total and does not add d, so after several quick bets each
                    // landing shows the newest bet.
                    counter->UpdateValue(screen->betController->CurrentBet(), -1);
                }
                screen->ownBetChanged.Invoke();
            } else if (ChipWidget* chipLanded = landing.Get()) {
                // For an undo d is negative, so a d of -2 adds 2 chips.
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

// Flies bought chips from the purchase panel to the stock piles. As in OnGameStartComplete,
// flights are capped while the piles receive the real amounts.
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
    // Walks from kind 2 down to match the reversed flight list, giving each kind a window for its
    // own flights.
    for (int kind = 2; kind >= 0; --kind) {
        const std::int32_t received = info.GetChipsCountByIndex(kind);
        const float span = fx.emitInterval * static_cast<float>(capped[static_cast<std::size_t>(kind)]);
        const Engine::Ref<ShuffleChipStockpileWidget> stock = chipStockWidgets[static_cast<std::size_t>(kind)];
        // Delayed by the flight time, since a pile may grow only once the first chip of its kind
        // has arrived.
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

// Brings the enemy's lost bet to the player's chip widgets. The total on the enemy's final counter
// runs down by the value of all the chips, including those that do not fly.
void ShuffleScreen::PlayReceiveEnemyChipsFX(std::int32_t b0, std::int32_t b1, std::int32_t b2) {
    const auto& fx = receiveEnemyChipsFXParams;
    std::vector<int> kinds = ChipFlight::BuildBetsIndexList(b0, b1, b2);
    // Shuffled so that the kinds arrive mixed. The counting below therefore has to look up where
    // each kind comes in the list.
    Core::Extensions::Shuffle(kinds);
    const int n = std::min(static_cast<int>(kinds.size()), fx.maxChipsCount);
    const ShuffleController* duel = Duel();
    if (auto* counter = finalEnemyBetCounter.Get(); counter != nullptr && duel != nullptr) {
        counter->UpdateValue(counter->PointValue() - duel->ChipsToNominal(b0, b1, b2), fx.flyDuration + fx.emitInterval * static_cast<float>(n));
    }
    const std::array<std::int32_t, 3> bet{b0, b1, b2};
    auto sequence = Engine::Tween::CreateSequence();
    for (int kind = 0; kind < 3; ++kind) {
        // Adds a kind's whole amount when its first chip lands. For a shuffled list of 1, 0, 1
        // with a flight of 0.5 and an interval of 0.1, kind 1 gets 2 chips at 0.5 and kind 0 gets
        // 1 at 0.6. A kind not in the bet falls back to position 0 and adds zero. The search
        // covers the full list, so a kind whose chips are all beyond the cap still gets its
        // amount.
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

// Sends the player's lost bet to the opponent. The chip widgets are not touched, because
// PlayBetChangedFX took these chips off when the bet was made.
void ShuffleScreen::PlayChipsToEnemyEffect(std::int32_t b0, std::int32_t b1, std::int32_t b2) {
    const auto& fx = chipsToEnemyFXParams;
    std::vector<int> kinds = ChipFlight::BuildBetsIndexList(b0, b1, b2);
    Core::Extensions::Shuffle(kinds);
    const int n = std::min(static_cast<int>(kinds.size()), fx.maxChipsCount);
    const ShuffleController* duel = Duel();
    // Without a duel the value is zero, so the chips would still fly but the counter would keep
    // its number.
    const std::int64_t credits = duel != nullptr ? duel->ChipsToNominal(b0, b1, b2) : 0;
    const Engine::Ref<Util::Components::TweenCounter> counter = finalOwnBetCounter;
    auto sequence = Engine::Tween::CreateSequence();
    // The own bet starts to fall when the first chip arrives, not when it leaves. The parameters
    // are captured by copy because the callback outlives the local names.
    sequence->InsertCallback(fx.flyDuration, [counter, credits, fx, n] {
        if (auto* shown = counter.Get()) shown->UpdateValue(shown->PointValue() - credits, fx.flyDuration + fx.emitInterval * static_cast<float>(n - 1));
    });
    Run(sequence);
    GameObject* from = finalOwnBetCounter.Get() != nullptr ? &finalOwnBetCounter.Get()->GetGameObject() : nullptr;
    const Engine::Ref<ShuffleScreen> self(this);
    for (int j = 0; j < n; ++j) {
        ChipFly(kinds[static_cast<std::size_t>(j)], from, enemyUserWidget.Get(), fx.emitInterval * static_cast<float>(j), fx, [self] {
            // Each landing raises the event separately, so a reaction in the template can repeat
            // with every chip that arrives.
            if (ShuffleScreen* screen = self.Get()) screen->enemyReceivedMyChip.Invoke();
        });
    }
}

}  // namespace Varko::Shuffle::View
