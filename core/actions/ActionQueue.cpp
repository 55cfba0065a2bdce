#include "core/actions/ActionQueue.h"

#include <exception>
#include <utility>

#include "core/counters/Counters.h"
#include "engine/Log.h"

namespace Varko::Core {

ActionQueue::ActionQueue(Counters& counters) : counters(counters) {}

void ActionQueue::Enqueue(std::int32_t priority, CounterQuery conditions, std::function<void()> action) {
    if (!action) return;
    // From the end, find the first item that runs before or together with the new one.
    std::size_t insertAt = popupQueue.size();
    while (insertAt > 0 && popupQueue[insertAt - 1].priority < priority) --insertAt;
    popupQueue.insert(popupQueue.begin() + static_cast<std::ptrdiff_t>(insertAt),
                      ActionQueueItem{priority, std::move(conditions), std::move(action)});
}

void ActionQueue::Enqueue(CounterQuery conditions, std::function<void()> action) {
    Enqueue(ActionPriority::DEFAULT, std::move(conditions), std::move(action));
}

void ActionQueue::Bump() {
    // The list may change under the running actions (enqueue, clear): index it as it now stands.
    std::size_t position = 0;
    while (position < popupQueue.size()) {
        if (!counters.Query(popupQueue[position].conditions)) {
            ++position;
            continue;
        }
        std::function<void()> action = std::move(popupQueue[position].action);
        popupQueue.erase(popupQueue.begin() + static_cast<std::ptrdiff_t>(position));
        try {
            action();
        } catch (...) {
            // One failing action must not hold back the rest; the log entry opens the panic pop-up.
            Engine::Log::Exception(std::current_exception());
        }
    }
}

void ActionQueue::Clear() { popupQueue.clear(); }

}  // namespace Varko::Core
