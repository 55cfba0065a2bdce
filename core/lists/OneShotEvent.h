#pragma once
// Handlers that run once, at the next step of their owner, and are then dropped.

#include <functional>
#include <vector>

#include "engine/Event.h"

namespace Varko::Framework {

/// A queue of one-shot handlers (a list behaviour's "at the next update").
///
/// `Run` calls, in the order they were added, the handlers that were queued when it began, then
/// drops them. A handler added while `Run` is running is kept for the next `Run`, so work queued
/// from inside a handler is never lost. A handler may remove itself or others while `Run` runs.
/// Copying gives an empty queue: the handlers belong to the original's owner.
/// Threads: main thread only.
class OneShotEvent final {
public:
    using Handler = std::function<void()>;

    OneShotEvent() = default;
    OneShotEvent(const OneShotEvent&) {}
    OneShotEvent& operator=(const OneShotEvent&) { return *this; }

    Engine::SubscriptionId AddListener(Handler handler);
    /// Unknown or already run ids are ignored.
    void RemoveListener(Engine::SubscriptionId id);
    void RemoveAllListeners();
    /// Runs and drops the handlers queued so far; an exception escaping a handler is logged and the
    /// others still run.
    void Run();
    [[nodiscard]] std::size_t ListenerCount() const;

private:
    struct Entry {
        Engine::SubscriptionId id;
        Handler handler;
    };

    std::vector<Entry> m_entries;        ///< queued for the next Run
    std::vector<Entry>* m_running = nullptr;  ///< the handlers the current Run took, while it runs
    Engine::SubscriptionId m_lastId = 0;
};

}  // namespace Varko::Framework
