/*
 * Keeps instants by name and raises the name's key after a change; the time passed is worked out
 * from the system clock at each query.
 */
#include "core/timers/Timestamps.h"

#include <algorithm>

namespace Varko::Core {

void Timestamps::Raise(std::int64_t key) const {
    if (changedEvent.HasSubscribers()) changedEvent.Invoke(key);
}

void Timestamps::Set(std::string_view name, std::int64_t timestamp) {
    const auto it = timestamps.find(name);
    if (it == timestamps.end()) {
        // Returning here also skips the event and leaves the name without a key if it had none.
        if (timestamp < 1) return;
        timestamps.emplace(std::string(name), timestamp);
    } else if (timestamp == 0) {
        timestamps.erase(it);
    } else if (timestamp < 0 || timestamp == it->second) {
        // Storing the same instant again must not trigger a redraw.
        return;
    } else {
        it->second = timestamp;
    }
    Raise(GetKey(name));
}

void Timestamps::Unset(std::string_view name) {
    const auto it = timestamps.find(name);
    if (it != timestamps.end()) timestamps.erase(it);
    Raise(GetKey(name));
}

std::int64_t Timestamps::TimePastMs(std::string_view name) const {
    const auto it = timestamps.find(name);
    if (it == timestamps.end()) return 0;
    // An instant ahead of the clock counts as 0 passed.
    return std::max<std::int64_t>(0, timeContext.SystemTime() - it->second);
}

void Timestamps::Dispose() {
    Reset();
    changedEvent.Clear();
}

}  // namespace Varko::Core
