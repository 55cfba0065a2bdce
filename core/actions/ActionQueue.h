#pragma once
// Deferred actions that wait until the screen is free for them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueueItem.h"
#include "core/counters/CounterQuery.h"
#include "engine/routines/Routine.h"

namespace Varko::Core {

class Counters;

/// Pop-ups, notices, offers and automatic navigation are not shown when their cause arrives: they
/// are queued with a priority and a counter condition, and `Bump` (once per frame, from the
/// gameplay loop) runs every queued action whose condition holds at that moment.
///
/// Contract:
/// - The queue is kept in descending priority; equal priorities run first in, first out.
/// - An item leaves the queue before its action runs, so an action never runs twice.
/// - Conditions are evaluated again for every item as it is reached, so an action that raises a
///   counter (opening a pop-up) holds back the later items of the same bump that test it.
/// - An action may enqueue while it runs: an item inserted behind the current position is reached
///   in the same bump, one inserted in front of it waits for the next bump.
/// - An action that throws is logged as an exception and the bump goes on with the next item.
///
/// The queue is one first-in-first-out list per priority, the lists ordered by priority: an
/// enqueue costs a lookup among the few priorities in use, and a bump one pass over the items,
/// whatever the length of the queue. An item that ran leaves a hole that the end of the bump
/// closes, so the positions of the items do not move under a running action.
///
/// Made once by the game context over the shared counters; main thread only.
class ActionQueue final {
public:
    explicit ActionQueue(Counters& counters);
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    /// Queues the action behind every queued item of the same or a higher priority.
    /// An empty action is ignored.
    void Enqueue(std::int32_t priority, CounterQuery conditions, std::function<void()> action);
    /// The same with priority `ActionPriority::DEFAULT`.
    void Enqueue(CounterQuery conditions, std::function<void()> action);

    /// Runs, in queue order, every queued action whose condition holds when it is reached.
    void Bump();
    /// True while `Bump` would run nothing until an item is queued or a counter is written.
    [[nodiscard]] bool IsAtRest() const;
    /// Raised at every enqueue, so the loop that bumps can sleep while at rest (the counters'
    /// writes raise it through `Counters::evChanged`).
    void SetWake(Engine::RoutineSignal signal) { wake = std::move(signal); }

    /// Drops every queued action without running it (restart).
    void Clear();

    /// The number of queued actions.
    [[nodiscard]] std::size_t Count() const { return count; }

private:
    /// Closes the holes left by the items that ran, and drops empty lists.
    void Compact();

    Counters& counters;
    /// Higher priorities first; an item whose action is empty has run (a hole).
    std::map<std::int32_t, std::vector<ActionQueueItem>, std::greater<>> popupQueue;
    std::size_t count = 0;
    /// Bumps running (an action may bump); holes are closed when the outermost one ends.
    int bumping = 0;
    bool holes = false;
    /// Counts `Clear` calls, so a bump sees that the queue was emptied under an action.
    std::uint64_t clears = 0;
    /// Set when a whole bump ran nothing: until an item is queued or a counter is written, the
    /// next one would run nothing either (`checkedAt`: the counters' changes then).
    bool settled = false;
    std::uint64_t checkedAt = 0;
    Engine::RoutineSignal wake;
};

}  // namespace Varko::Core
