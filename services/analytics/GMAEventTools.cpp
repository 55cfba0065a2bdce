/*
 * Turns the engine's tick clock into the 32-bit Unix seconds used by analytics records.
 */
#include "services/analytics/GMAEventTools.h"

#include <algorithm>
#include <limits>

#include "engine/Time.h"

namespace Varko::Analytics {

std::int32_t GMAEventTools::ToUnixTime(std::int64_t utcTicks) {
    const std::int64_t seconds = (utcTicks - Engine::Time::UnixEpochTicks) / Engine::Time::TicksPerSecond;
    // Clamped before the cast because a plain narrowing would wrap: 2147483648 seconds gives
    // 2147483647, not a negative number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t GMAEventTools::ToUnixTime() { return ToUnixTime(Engine::Time::UtcNowTicks()); }

}  // namespace Varko::Analytics
