/*
 * Samples the wall clock and then the monotonic clock into one value.
 */
#include "server/network/NetworkTime.h"

#include <chrono>
#include <ctime>

namespace BrisenKovald::Network {

NetworkTime NetworkTime::Now() {
    using namespace std::chrono;
    // Ticks from 0001-01-01 to the Unix epoch.
    constexpr std::int64_t kEpochTicks = 621355968000000000LL;
    const auto wall = system_clock::now();
    const std::time_t t = system_clock::to_time_t(wall);
    std::tm local{};
    localtime_r(&t, &local);
    const std::int64_t unix100ns = duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(wall.time_since_epoch()).count();
    NetworkTime now;
    // The offset is the one in force at this moment, daylight saving included: one hour ahead of
    // UTC gives 3600 s, adding 36000000000 ticks.
    now.wallTicks = kEpochTicks + unix100ns + std::int64_t(local.tm_gmtoff) * 10000000LL;
    now.monotonicSeconds = duration<double>(steady_clock::now().time_since_epoch()).count();
    return now;
}

}  // namespace BrisenKovald::Network
