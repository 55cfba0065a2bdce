#pragma once
// The local clock the advert attempts are timed by: when a step began, and whether its delay is over.

#include <cstdint>
#include <limits>

#include "engine/Time.h"

namespace Varko::Ads::AdAttemptClock {

/// The time of a step that has not begun: no delay counted from it is ever over.
inline constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

/// Now, in local ticks.
[[nodiscard]] inline std::int64_t Now() { return Engine::Time::LocalNowTicks(); }

/// Whether `milliseconds` have passed since `since` (never for `kNever`).
[[nodiscard]] inline bool Passed(std::int64_t since, std::int64_t milliseconds) {
    if (since == kNever) return false;
    return Now() - since >= milliseconds * Engine::Time::TicksPerMillisecond;
}

}  // namespace Varko::Ads::AdAttemptClock
