/*
 * Computes rest, elapsed time and phase from the end time and one clock reading per query, so rest
 * and elapsed time are never both above 0.
 */
#include "core/timers/GameTimer.h"

#include <algorithm>

namespace Varko::Client {

std::int64_t GameTimer::Now() const { return time && context ? time->Time(*context) : 0; }

std::int64_t GameTimer::TimeRestMs() const {
    if (!time) return 0;
    return std::max<std::int64_t>(0, time->TimeTo - Now());
}

std::int64_t GameTimer::ElapsedTimeMs() const {
    if (!time) return 0;
    return std::max<std::int64_t>(0, Now() - time->TimeTo);
}

// With 2500 ms left of 10000 this gives 0.25; it exceeds 1 while the rest is longer than the
// duration.
double GameTimer::PhaseRest() const {
    const std::int64_t duration = Duration();
    if (duration <= 0) return 1.0;
    return static_cast<double>(TimeRestMs()) / static_cast<double>(duration);
}

}  // namespace Varko::Client
