#include "engine/routines/MainThread.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/Log.h"

namespace Engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
    // Whether `items` may hold work: set under the lock with every post, so a drain with
    // nothing posted takes no lock.
    std::atomic<bool> posted{false};
};

Queue& GetQueue() {
    static Queue* queue = new Queue();  // never destroyed: other threads may post during teardown
    return *queue;
}

// Work that posts more work runs again in the same drain, up to this many rounds; the rest waits
// for the next frame, so a continuation that re-posts itself cannot hang a frame.
constexpr int kMaxRounds = 64;

}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    auto& queue = GetQueue();
    std::lock_guard lock(queue.mutex);
    queue.items.push_back(std::move(work));
    queue.posted.store(true, std::memory_order_release);
}

std::size_t MainThread::RunPending() {
    auto& queue = GetQueue();
    std::size_t count = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        if (!queue.posted.load(std::memory_order_acquire)) break;
        std::vector<std::function<void()>> items;
        {
            std::lock_guard lock(queue.mutex);
            items.swap(queue.items);
            queue.posted.store(false, std::memory_order_relaxed);
        }
        if (items.empty()) break;
        for (auto& item : items) {
            try {
                item();
            } catch (...) {
                Log::Exception(std::current_exception());
            }
            ++count;
        }
    }
    return count;
}

std::size_t MainThread::PendingCount() {
    auto& queue = GetQueue();
    std::lock_guard lock(queue.mutex);
    return queue.items.size();
}

}  // namespace Engine
