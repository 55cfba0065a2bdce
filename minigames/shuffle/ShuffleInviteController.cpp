/*
 * Suggests a league neighbour as a duel opponent from a routine that runs on the persistent host.
 * Toggle starts and stops that routine, Schedule paces it with delays and counter conditions, and
 * TryShowPopup makes the final checks and opens the prompt. They share showsCount, which picks the
 * delay and enforces the session limit. The routine can outlive this object, so it tests a weak
 * pointer to the alive flag after its waits before touching members.
 */
#include "minigames/shuffle/ShuffleInviteController.h"

#include <algorithm>
#include <vector>

#include "core/counters/CounterID.h"
#include "core/counters/Counters.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "minigames/shuffle/ShuffleInviteNotification.h"
#include "popups/factory/PopUpFactory.h"
#include "widgets/users/UserInfoManager.h"

namespace Varko::Shuffle {

using Core::CounterID;
using Core::PopUpFactory;

// The two condition sets differ in one counter: important animations block showing a prompt, but
// do not hold up the start of the next delay.
ShuffleInviteController::ShuffleInviteController(ShuffleController& shuffle, Settings settings, Core::Counters& counters,
                                                 Core::PopUpFactory* popUpFactory, Framework::Users::UserInfoManager& users,
                                                 ShuffleLinks links)
    : showConditions{PopUpFactory::Below1(CounterID::NumActiveMinigames), PopUpFactory::Below1(CounterID::NumPendingMinigames),
                     PopUpFactory::Below1(CounterID::NumNavigationTasks), PopUpFactory::Below1(CounterID::NumImportantAnimations),
                     PopUpFactory::Below1(CounterID::NumActivePopUps), PopUpFactory::Below1(CounterID::NumActiveNotifications)},
      scheduleConditions{PopUpFactory::Below1(CounterID::NumActivePopUps), PopUpFactory::Below1(CounterID::NumActiveNotifications),
                         PopUpFactory::Below1(CounterID::NumNavigationTasks), PopUpFactory::Below1(CounterID::NumActiveMinigames),
                         PopUpFactory::Below1(CounterID::NumPendingMinigames)},
      settings(settings),
      shuffle(shuffle),
      counters(counters),
      popUpFactory(popUpFactory),
      users(users),
      links(std::move(links)) {}

ShuffleInviteController::~ShuffleInviteController() {
    *alive = false;
    if (currentSchedulerOrNull && links.stopRoutine) links.stopRoutine(currentSchedulerOrNull);
}

// Repeating the current value leaves the running routine and its elapsed delay alone; a change
// stops it and begins the delay afresh. Where the zero-delay rule at the end applies, it also uses
// up one show: with maxShowsPerSession 3, two prompts remain.
void ShuffleInviteController::Toggle(bool isActive) {
    if (isActive != active) {
        if (currentSchedulerOrNull && links.stopRoutine) links.stopRoutine(currentSchedulerOrNull);
        currentSchedulerOrNull = {};
        active = isActive;
        if (CanBeScheduled() && links.startRoutine) currentSchedulerOrNull = links.startRoutine(Schedule());
    }
    // A zero first delay counts as used once a duel was played: the next prompt waits the repeat delay.
    if ((!shuffle.HasDuel() || !shuffle.Disabled()) && settings.firstDelayInSec == 0 && showsCount == 0) showsCount = 1;
}

bool ShuffleInviteController::CanBeScheduled() const {
    // Toggling does not reset showsCount, so the limit spans all visits to the lobby: with a limit
    // of 3, counts 0 to 2 pass and 3 ends scheduling.
    return active && showsCount < settings.maxShowsPerSession && shuffle.IsFeatureAvailable();
}

std::int64_t ShuffleInviteController::GetUser() const {
    std::vector<std::int64_t> ids = links.tournamentNeighbours ? links.tournamentNeighbours() : std::vector<std::int64_t>{};
    std::erase(ids, users.MyId());
    if (ids.empty()) return INVALID_USER_ID;
    return ids[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(ids.size())))];
}

// The count rises only after the neighbour and the counters have passed, so a failed attempt uses
// up no show.
bool ShuffleInviteController::TryShowPopup() {
    if (!CanBeScheduled()) return false;
    const std::int64_t user = GetUser();
    if (user == INVALID_USER_ID) return false;
    if (!counters.Query(showConditions)) return false;
    ++showsCount;
    if (popUpFactory != nullptr) ShuffleInviteNotification::Show(*popUpFactory, user, links.navigateToShuffle);
    return true;
}

Engine::Routine ShuffleInviteController::Schedule() {
    const std::weak_ptr<bool> self = alive;
    // The conditions are named locals: a lambda temporary inside `co_await` is destroyed twice by
    // this compiler.
    const auto startedOrGone = [this, self] { return self.expired() || !links.started || links.started(); };
    // Testing expired first ends the wait once the controller is gone, and keeps the query from
    // reading its destroyed members.
    const auto quietOrGone = [this, self] { return self.expired() || counters.Query(scheduleConditions); };
    while (true) {
        co_await Engine::WaitUntil(startedOrGone);
        if (self.expired()) co_return;
        // Chosen anew on each pass: with delays of 30 and 120, the routine waits 30 seconds until
        // a show is counted, then 120. A pass that showed nothing leaves the count at 0 and waits
        // 30 again.
        co_await Engine::WaitForSeconds(static_cast<float>(showsCount == 0 ? settings.firstDelayInSec : settings.delayInSec));
        if (self.expired()) co_return;
        // Shows as long as each frame's call opens a prompt; the first frame without one ends it.
        while (!self.expired() && TryShowPopup()) co_await Engine::NextFrame();
        co_await Engine::WaitUntil(quietOrGone);
        if (self.expired() || !CanBeScheduled()) co_return;
    }
}

}  // namespace Varko::Shuffle
