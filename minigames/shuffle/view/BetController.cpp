/*
 * Keeps the round's bet as a stack of whole-bet states and passes the newest one to
 * ShuffleController under a rate limit. DoBet and UndoBet change the stack and leave a pending
 * copy, which BumpBet sends at once or holds back. A held copy goes out with the timer set by the
 * last send or with OnActorUpdate, and a newer press simply replaces it. ClearBetsHistory restarts
 * both the stack and the version count.
 */
#include "minigames/shuffle/view/BetController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/shuffle/ShuffleController.h"

namespace Varko::Shuffle::View {

BetController::BetController(ShuffleController& shuffle) : shuffle(shuffle) { ClearBetsHistory(); }

BetController::~BetController() {
    *alive = false;
    if (scheduledSend) scheduledSend->Kill();
}

// Leaves exactly one state, so back() is valid in the other methods and UndoBet has a floor. With
// the pending bet dropped, a timer still running from before finds nothing to send.
void BetController::ClearBetsHistory(std::int32_t bet1, std::int32_t bet2, std::int32_t bet3) {
    betsHistory.clear();
    betsHistory.push_back(BetState{bet1, bet2, bet3, 0});
    betVersion = 0;
    lastSendingTime = 0;
    pendingActualBetOrNull.reset();
    currentBet = betsHistory.back();
}

bool BetController::CanBet() const { return shuffle.HasDuel() && shuffle.RoundActive(); }

std::optional<BetController::Change> BetController::DoBet(int index) {
    if (!CanBet() || index < 0 || index > 2) return std::nullopt;
    const BetState previous = betsHistory.back();
    BetState next = previous;
    if (index == 0) ++next.bet1;
    if (index == 1) ++next.bet2;
    if (index == 2) ++next.bet3;
    for (int kind = 0; kind < 3; ++kind) {
        // The counts are totals, not steps: with 3 chips of the first kind and bet1 already 3, the
        // next press makes 4 and is refused before the history changes. Chip numbers the kinds
        // from 1.
        if (next.At(kind) < 0 || next.At(kind) > shuffle.Chip(kind + 1)) return std::nullopt;
    }
    betsHistory.push_back(next);
    pendingActualBetOrNull = next;
    BumpBet(false);
    return Change{next.bet1 - previous.bet1, next.bet2 - previous.bet2, next.bet3 - previous.bet3};
}

bool BetController::CanUndoBet() const { return shuffle.RoundActive() && betsHistory.size() > 1; }

std::optional<BetController::Change> BetController::UndoBet() {
    if (!CanUndoBet()) return std::nullopt;
    const BetState popped = betsHistory.back();
    betsHistory.pop_back();
    const BetState& top = betsHistory.back();
    pendingActualBetOrNull = top;
    BumpBet(false);
    // Going back from (1, 1, 0) to (1, 0, 0) returns {0, -1, 0}.
    return Change{top.bet1 - popped.bet1, top.bet2 - popped.bet2, top.bet3 - popped.bet3};
}

std::int64_t BetController::CurrentBet() const {
    const BetState& top = betsHistory.back();
    return shuffle.ChipsToNominal(top.bet1, top.bet2, top.bet3);
}

void BetController::ScheduleBet(const BetState& bet) {
    // betsHistory is left alone, so CurrentBet and UndoBet do not see this state.
    pendingActualBetOrNull = bet;
    BumpBet(false);
}

void BetController::BumpBet(bool forceSend) {
    if (!pendingActualBetOrNull || !CanBet()) return;
    const std::int64_t now = shuffle.GameTimeMs();
    const std::int64_t left = shuffle.TurnTimeRestMs();
    const std::int64_t normal = shuffle.NormalBetSendingPeriodInMS();
    const std::int64_t immediately = shuffle.ImmediatelyBetSendingPeriodInMS();
    const bool finalWindow = left <= immediately;
    // A bet held here stays pending; the running timer or the next duel update sends it.
    if (!finalWindow && !forceSend && now - lastSendingTime < normal) return;
    lastSendingTime = now;
    ++betVersion;
    // The number goes on the sent copy; the states in betsHistory keep version 0.
    pendingActualBetOrNull->Version = betVersion;
    currentBet = *pendingActualBetOrNull;
    pendingActualBetOrNull.reset();
    shuffle.DoBet(currentBet.bet1, currentBet.bet2, currentBet.bet3, currentBet.Version);
    // No timer is needed in the final window, where later presses pass the period check at once.
    if (finalWindow) return;
    // Whatever is pressed meanwhile goes out at the end of the period, or when the turn enters
    // its final window if that comes first.
    const auto seconds = static_cast<float>(std::min(normal, left - immediately)) / 1000.0F;
    if (scheduledSend) scheduledSend->Kill();
    const std::weak_ptr<bool> self = alive;
    scheduledSend = Engine::Tween::Float(0.0F, 1.0F, 0.0F, [](float) {});
    // The tween animates nothing and serves as a timer. With a period of 1000 ms, 5000 ms left and
    // a final window of 4600 ms, the delay is 400 ms, or 0.4 seconds.
    scheduledSend->SetDelay(seconds);
    scheduledSend->OnComplete([this, self] {
        if (self.expired()) return;
        scheduledSend.reset();
        BumpBet(true);
    });
}

void BetController::OnActorUpdate() {
    if (!CanBet()) return;
    // Equal versions mean the duel reports on the last bet sent, so its counts can be compared
    // with currentBet.
    if (shuffle.BetVersion() == currentBet.Version) {
        const BetState server{shuffle.Bet(1), shuffle.Bet(2), shuffle.Bet(3), shuffle.BetVersion()};
        if (server == currentBet) {
            BumpBet(true);
            return;
        }
        Engine::Log::Error("[BetController][OnActorUpdated] Unexpected bet");
        // The last sent bet is queued again under a new version, unless a newer one is already
        // waiting to replace it.
        if (!pendingActualBetOrNull) {
            pendingActualBetOrNull = currentBet;
            BumpBet(false);
        }
        BumpBet(true);
        return;
    }
    BumpBet(true);
}

}  // namespace Varko::Shuffle::View
