/*
 * Chooses the bet for the base machine and keeps the bet button, info view and raid target in step
 * with it; each of these views may be null. EnterBet sets the starting bet, OnBetClick moves
 * through the manager's list, and OnBetInfoHidden gives the raid target its bet again. Separately,
 * CheckHigherBets decides whether a notice about bets is due and OnBetEnabled queues it, to be
 * created later by the action queue.
 */
#include "slot/bets/BanditBetController.h"

#include <algorithm>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/actions/ActionQueue.h"
#include "core/counters/CounterQuery.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "slot/bets/BetButton.h"
#include "slot/bets/BetInfoView.h"
#include "slot/bets/IRaidTargetBet.h"
#include "slot/machine/BanditManager.h"

namespace Varko::Bandit {

namespace {

const Core::CounterQuery& NoticeAllowed() {
    using Core::CounterCompareOp;
    using Core::CounterID;
    // Built once on the first call and then shared. For whole counts, "less than 1" demands the
    // same as "at most 0".
    static const Core::CounterQuery query{{CounterID::NumActiveMinigames, CounterCompareOp::LessOrEqual, 0},
                                          {CounterID::NumNavigationTasks, CounterCompareOp::LessOrEqual, 0},
                                          {CounterID::NumImportantAnimations, CounterCompareOp::LessOrEqual, 0},
                                          {CounterID::NumPendingMinigames, CounterCompareOp::Less, 1},
                                          {CounterID::NumActivePopUps, CounterCompareOp::LessOrEqual, 0}};
    return query;
}

// The static empty list allows a reference to be returned even when the manager has no bets for
// the machine, so callers need only test for empty.
const std::vector<std::int32_t>& MainBets(const BanditManager& manager, Features::ChallengeId machine = BanditManager::BASE_BANDIT_ID) {
    static const std::vector<std::int32_t> none;
    const auto& bets = manager.Bets(machine);
    return bets ? *bets : none;
}

}  // namespace

// Static, so the last clicked bet is shared by all controllers and outlives each of them; -1 means
// nothing has been clicked yet.
std::int32_t BanditBetController::prevBet = -1;

BanditBetController::BanditBetController(BanditManager& manager, Core::ActionQueue& queue) : manager(manager), queue(queue) {}

BanditBetController::~BanditBetController() { *alive = false; }

void BanditBetController::SetViews(BetButton* button, BetInfoView* info, IRaidTargetBet* raid) {
    betButton = button;
    betInfo = info;
    raidTarget = raid;
}

std::int32_t BanditBetController::EnterBet() {
    const std::int32_t lastBet = manager.LastBet(BanditManager::BASE_BANDIT_ID);
    // A bet clicked earlier wins over the manager's last bet, and is then capped by the last list
    // entry. With a last bet of 20, a clicked bet of 50 and a list ending in 40, the result is 40.
    bet = prevBet == lastBet || prevBet <= 0 ? lastBet : prevBet;
    const auto& bets = MainBets(manager);
    if (!bets.empty()) bet = std::min(bet, bets.back());
    if (betButton != nullptr) betButton->SetBetValue(bet);
    if (raidTarget != nullptr) raidTarget->SetBet(bet, true);
    return bet;
}

void BanditBetController::OnBetClick(bool spinning, bool autoSpin) {
    if (spinning || autoSpin) return;
    const auto& bets = MainBets(manager);
    if (bets.empty()) return;
    const auto found = std::find(bets.begin(), bets.end(), bet);
    // A bet missing from the list counts as standing at index 0, so the next index is 1. The
    // modulo below wraps past the end, and also brings that 1 back to 0 in a list of one entry.
    const std::size_t next = found == bets.end() ? 1 : static_cast<std::size_t>(found - bets.begin()) + 1;
    std::int32_t chosen = std::min(bets[next % bets.size()], manager.MaxBet(BanditManager::BASE_BANDIT_ID));
    // A cap that gives the current bet again would hold the cycle at the cap for ever.
    if (chosen == bet) chosen = std::min(bets.front(), manager.MaxBet(BanditManager::BASE_BANDIT_ID));
    bet = chosen;
    if (betButton != nullptr) betButton->SetBetValue(bet);
    if (raidTarget != nullptr) raidTarget->HideBet();
    if (betInfo != nullptr) {
        betInfo->betValue = bet;
        betInfo->time = 0;
        betInfo->SetVisibility(true);
        betInfo->InvalidateState();
    }
    // Lets the next EnterBet, even of a new controller, resume from this choice.
    prevBet = bet;
    Engine::Log::InfoF("[BanditBetController] [OnBetClick] bet {0}", bet);
}

// Counterpart of the HideBet call in OnBetClick. The bet comes from the caller and is not read
// from the controller's own field.
void BanditBetController::OnBetInfoHidden(std::int32_t hiddenBet) {
    Engine::Log::InfoF("[BanditBetController] [OnBetInfoHidden] bet {0}", hiddenBet);
    if (raidTarget != nullptr) raidTarget->SetBet(hiddenBet, false);
}

void BanditBetController::CheckHigherBets(bool betContainerVisible, bool betContainerWasVisibleAtSpin) {
    // The plain notice is for the first time the container is visible without having been so at
    // the spin. In all other cases the manager is asked whether the bet has increased, and only
    // then is the notice with a value queued.
    if (!betContainerVisible || betContainerWasVisibleAtSpin || betStateForTutorialSign) {
        if (manager.GetBetIncreasedAndFlush()) OnBetEnabled(true);
        return;
    }
    // Set before queuing and not reset here, so later calls take the branch above.
    betStateForTutorialSign = true;
    OnBetEnabled(false);
}

void BanditBetController::OnBetEnabled(bool showBet) {
    if (betChangedNotification.empty()) return;
    std::weak_ptr<bool> self = alive;
    queue.Enqueue(0, NoticeAllowed(), [this, self, showBet] {
        // The action can run after the controller is gone, so the weak token must be tested first,
        // before any member is read through this.
        if (self.expired() || (screenAlive && !screenAlive())) return;
        Engine::GameObject* notice = Engine::Templates::Instantiate(betChangedNotification);
        if (notice == nullptr) return;
        if (showBet) {
            if (auto* text = notice->GetComponentInChildren<Framework::TextFormatEntity>(true)) {
                text->SetFormatItem(Framework::TextFormatItem::FromTextId("text", "ui.bandit.new_bet_inf_with_val"));
                // Read when the action runs and not when it is queued, so the notice shows the
                // list's last bet at that moment, or 0 for an empty list.
                const auto& bets = MainBets(manager, noticeMachine);
                text->SetFormatItem(Framework::TextFormatItem::FromRawText("bet", std::to_string(bets.empty() ? 0 : bets.back())));
            }
        }
        if (noticeShown) noticeShown();
    });
}

}  // namespace Varko::Bandit
