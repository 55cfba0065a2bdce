#pragma once
// The main slot screen's bet rules: the bet on entering, the cyclic bet button, the bet pop-up
// and the notice that higher bets are available.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/features/ChallengeId.h"

namespace Varko::Core {
class ActionQueue;
}

namespace Varko::Bandit {

class BanditManager;
class BetButton;
class BetInfoView;
class IRaidTargetBet;

/// Owned by the slot screen; every view may be missing (null). `prevBet` is the bet last chosen
/// with the button, kept for the whole run. Main thread only.
class BanditBetController final {
public:
    /// Answers whether the screen still exists and is active when a queued notice runs.
    using ScreenAlive = std::function<bool()>;
    /// Called when the notice shows (the screen stops auto-spin and plays "BanditBet").
    using NoticeShown = std::function<void()>;

    /// The bet last chosen with the bet button; -1 at program start.
    static std::int32_t prevBet;

    BanditBetController(BanditManager& manager, Core::ActionQueue& queue);
    ~BanditBetController();
    BanditBetController(const BanditBetController&) = delete;
    BanditBetController& operator=(const BanditBetController&) = delete;

    void SetViews(BetButton* betButton, BetInfoView* betInfo, IRaidTargetBet* raidTarget);

    /// `LastBet` unless a bet was chosen before (above 0 and not it), capped at the highest bet;
    /// shown on the button and, forced, on the raid target.
    std::int32_t EnterBet();
    /// Ignored while a spin is under way or auto-spin is on. The next bet of the list (the first
    /// after the last; the second when the bet is not in the list), capped at `MaxBet`; a capped
    /// bet equal to the current one moves to the first entry, so the cycle never sticks.
    void OnBetClick(bool spinning, bool autoSpin);
    /// The bet pop-up has disappeared: the raid target shows the bet, not forced.
    void OnBetInfoHidden(std::int32_t bet);
    /// After each result that is no minigame line and each start of the screen.
    void CheckHigherBets(bool betContainerVisible, bool betContainerWasVisibleAtSpin);
    /// Queues the notice (priority 0, no animation, navigation, minigame or pop-up running) when
    /// a template is given; with `showBet` it names the highest bet.
    void OnBetEnabled(bool showBet);

    [[nodiscard]] std::int32_t CurrentBet() const { return bet; }

    // The notice
    std::string betChangedNotification;
    /// The slot machine whose highest bet the notice names.
    Features::ChallengeId noticeMachine;
    ScreenAlive screenAlive;
    NoticeShown noticeShown;

private:
    BanditManager& manager;
    Core::ActionQueue& queue;
    BetButton* betButton = nullptr;
    BetInfoView* betInfo = nullptr;
    IRaidTargetBet* raidTarget = nullptr;
    std::int32_t bet = 1;
    bool betStateForTutorialSign = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Bandit
