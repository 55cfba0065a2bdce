#include "core/actions/ActionQueue.h"

#include <exception>
#include <iterator>
#include <utility>

#include "core/counters/Counters.h"
#include "engine/Log.h"

namespace Varko::Core {

ActionQueue::ActionQueue(Counters& counters) : counters(counters) {}

void ActionQueue::Enqueue(std::int32_t priority, CounterQuery conditions, std::function<void()> action) {
    if (!action) return;
    popupQueue[priority].push_back(ActionQueueItem{priority, std::move(conditions), std::move(action)});
    ++count;
    settled = false;
    wake.Raise();
}

void ActionQueue::Enqueue(CounterQuery conditions, std::function<void()> action) {
    Enqueue(ActionPriority::DEFAULT, std::move(conditions), std::move(action));
}

bool ActionQueue::IsAtRest() const {
    return bumping == 0 && (count == 0 || (settled && counters.Changes() == checkedAt));
}

void ActionQueue::Bump() {
    // Lists are never erased and items never move while a bump runs: an action may enqueue
    // (appending behind, or into a list of another priority) or clear (emptying the lists), and
    // the walk goes on by list and index as the queue then stands.
    if (IsAtRest()) return;
    const std::uint64_t changesBefore = counters.Changes();
    bool ran = false;
    ++bumping;
    for (auto list = popupQueue.begin(); list != popupQueue.end(); ++list) {
        for (std::size_t index = 0; index < list->second.size(); ++index) {
            ActionQueueItem& item = list->second[index];
            if (!item.action || !counters.Query(item.conditions)) continue;
            std::function<void()> action = std::move(item.action);
            item.action = nullptr;
            --count;
            ran = true;
            holes = true;
            const std::uint64_t clearsBefore = clears;
            try {
                action();
            } catch (...) {
                // One failing action must not hold back the rest; the log entry opens the panic pop-up.
                Engine::Log::Exception(std::current_exception());
            }
            // Emptied under the action: whatever this list holds now was queued behind it.
            if (clears != clearsBefore) index = static_cast<std::size_t>(-1);
        }
    }
    if (--bumping > 0) return;
    if (holes) Compact();
    settled = !ran;
    checkedAt = changesBefore;
}

void ActionQueue::Clear() {
    ++clears;
    settled = false;
    count = 0;
    if (bumping > 0) {
        for (auto& [priority, items] : popupQueue) items.clear();
    } else {
        popupQueue.clear();
    }
}

void ActionQueue::Compact() {
    holes = false;
    // The game uses a handful of priorities: their empty lists stay, with their room, unless
    // unusually many have gathered.
    constexpr std::size_t kKeptLists = 32;
    const bool dropEmpty = popupQueue.size() > kKeptLists;
    for (auto list = popupQueue.begin(); list != popupQueue.end();) {
        std::erase_if(list->second, [](const ActionQueueItem& item) { return !item.action; });
        list = dropEmpty && list->second.empty() ? popupQueue.erase(list) : std::next(list);
    }
}

}  // namespace Varko::Core
