/*
 * Converts engine ticks to system clock time by moving the origin to 1970.
 */
#include "core/diagnostics/UtcClock.h"

#include "engine/Time.h"

namespace Varko::Core {

std::chrono::system_clock::time_point UtcClock::FromTicks(std::int64_t ticks) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // A tick is 100 ns, so 10,000,000 ticks past the epoch constant give one second after it.
    const Ticks sinceEpoch(ticks - Engine::Time::UnixEpochTicks);
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}

std::chrono::system_clock::time_point UtcClock::Now() { return FromTicks(Engine::Time::UtcNowTicks()); }

}  // namespace Varko::Core
