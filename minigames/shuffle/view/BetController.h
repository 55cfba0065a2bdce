#pragma once
// The round's bet: its history, the versioned and throttled sends, and the reconciliation with
// the bet the duel item reports.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "minigames/shuffle/view/BetState.h"

namespace Engine {
class Tween;
}

namespace Varko::Shuffle {
class ShuffleController;
}

namespace Varko::Shuffle::View {

/// One per duel screen. A press pushes a state and sends the whole bet with the next version,
/// at most once per "normalBetSendingPeriodInMS" of game time while more than
/// "immediatelyBetSendingPeriodInMS" of the turn is left (then every press goes at once); the end
/// of each period and every duel update release the newest pending state.
class BetController final {
public:
    using Change = std::array<std::int32_t, 3>;

    explicit BetController(ShuffleController& shuffle);
    ~BetController();
    BetController(const BetController&) = delete;
    BetController& operator=(const BetController&) = delete;

    /// Starts the round's history from the given bet.
    void ClearBetsHistory(std::int32_t bet1 = 0, std::int32_t bet2 = 0, std::int32_t bet3 = 0);
    /// One more chip of kind `index`; the change per kind, or none when refused.
    std::optional<Change> DoBet(int index);
    /// Takes the last chip back; the change per kind, or none when refused.
    std::optional<Change> UndoBet();
    [[nodiscard]] bool CanUndoBet() const;
    /// The newest state in credits at the duel's current nominals.
    [[nodiscard]] std::int64_t CurrentBet() const;
    /// After every duel update.
    void OnActorUpdate();
    void ScheduleBet(const BetState& bet);

    [[nodiscard]] const BetState& SentBet() const { return currentBet; }
    [[nodiscard]] bool HasPending() const { return pendingActualBetOrNull.has_value(); }
    [[nodiscard]] std::size_t HistorySize() const { return betsHistory.size(); }

private:
    void BumpBet(bool forceSend);
    [[nodiscard]] bool CanBet() const;

    ShuffleController& shuffle;
    std::vector<BetState> betsHistory;
    std::optional<BetState> pendingActualBetOrNull;
    BetState currentBet;
    std::int32_t betVersion = 0;
    std::int64_t lastSendingTime = 0;
    std::shared_ptr<Engine::Tween> scheduledSend;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Shuffle::View
