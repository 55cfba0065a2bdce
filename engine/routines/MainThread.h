#pragma once
// The main thread's work queue: task continuations and work handed over by other threads.

#include <cstddef>
#include <functional>

namespace Engine {

/// Work posted here runs on the main thread when the player drains the queue (every frame, at the
/// start of the routines stage), in posting order. An exception escaping an item is logged as an
/// exception entry and the next item runs.
class MainThread final {
public:
    /// Thread-safe.
    static void Post(std::function<void()> work);
    /// Runs what is queued, and what that work queues in turn, up to a bound of passes; answers
    /// the number of items run. Main thread only.
    static std::size_t RunPending();
    [[nodiscard]] static std::size_t PendingCount();
};

}  // namespace Engine
