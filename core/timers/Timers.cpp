/*
 * Keeps started countdowns in a map by name and tells subscribers which name changed. A change
 * runs in a fixed order: the map first, then the revision, then the event, so a listener that
 * reads back sees the new state and knows that pointers it kept are stale.
 */
#include "core/timers/Timers.h"

#include <atomic>

namespace Varko::Core {

void Timers::Revise() {
    // One count for every registry of the process.
    static std::atomic<std::uint64_t> last{0};
    // Drawing from the shared counter makes a revision unique across registries, not just within
    // one.
    revision = ++last;
}

void Timers::Raise(std::int64_t key) const {
    if (changedEvent.HasSubscribers()) changedEvent.Invoke(key);
}

const Client::GameTimer* Timers::FindOrNull(std::string_view name) const {
    const auto it = timers.find(name);
    return it != timers.end() ? &it->second : nullptr;
}

void Timers::Set(std::string_view name, const Client::GameTimer& timer) {
    if (timer.Started()) {
        timers.insert_or_assign(std::string(name), timer);
    } else {
        // Erasing through the iterator avoids building a string; an absent name still gets a new
        // revision and an event below.
        const auto it = timers.find(name);
        if (it != timers.end()) timers.erase(it);
    }
    Revise();
    Raise(GetTimerKey(name));
}

void Timers::Unset(std::string_view name) {
    const auto it = timers.find(name);
    if (it == timers.end()) return;
    timers.erase(it);
    Revise();
    Raise(GetTimerKey(name));
}

bool Timers::Contains(std::string_view name) const { return FindOrNull(name) != nullptr; }

std::int64_t Timers::GetTimeRestMs(std::string_view name) const {
    const Client::GameTimer* timer = FindOrNull(name);
    return timer ? timer->TimeRestMs() : 0;
}

std::int64_t Timers::GetElapsedTimeMs(std::string_view name) const {
    const Client::GameTimer* timer = FindOrNull(name);
    return timer ? timer->ElapsedTimeMs() : 0;
}

std::int64_t Timers::GetDuration(std::string_view name) const {
    const Client::GameTimer* timer = FindOrNull(name);
    return timer ? timer->Duration() : 0;
}

void Timers::Reset() {
    timers.clear();
    // Needed although nothing is raised: clearing destroyed the timers that readers may still
    // point to.
    Revise();
}

void Timers::Dispose() {
    Reset();
    changedEvent.Clear();
}

}  // namespace Varko::Core
