#include "engine/routines/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/Log.h"

namespace Engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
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
}

std::size_t MainThread::RunPending() {
    auto& queue = GetQueue();
    std::size_t count = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        std::vector<std::function<void()>> items;
        {
            std::lock_guard lock(queue.mutex);
            items.swap(queue.items);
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
