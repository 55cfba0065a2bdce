#pragma once
// The device's local date and time as the server link passes it around (receive stamps, ticks).

#include <chrono>
#include <cstdint>

#include "server/network/NetworkTime.h"

namespace BrisenKovald::Server {

/// An instant of the device's wall clock. The facade never reads the clock itself: callers pass
/// the instant in, so tests drive time by hand.
using LocalTime = std::chrono::system_clock::time_point;

/// The instant of the connection's wall clock (ticks of 100 ns since 0001-01-01, local time).
/// Every instant of the facade comes from that one clock, so differences are consistent.
[[nodiscard]] inline LocalTime FromWallTicks(std::int64_t wallTicks) {
    constexpr std::int64_t kEpochTicks = 621355968000000000LL;  // 0001-01-01 to 1970-01-01
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    return LocalTime{} + std::chrono::duration_cast<LocalTime::duration>(Ticks(wallTicks - kEpochTicks));
}

/// The inverse of `FromWallTicks`.
[[nodiscard]] inline std::int64_t ToWallTicks(LocalTime time) {
    constexpr std::int64_t kEpochTicks = 621355968000000000LL;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    return kEpochTicks + std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count();
}

[[nodiscard]] inline LocalTime ToLocalTime(const Network::NetworkTime& now) { return FromWallTicks(now.wallTicks); }

/// Whole milliseconds from `from` to `to`, truncated toward zero (negative when `to` is earlier).
[[nodiscard]] inline std::int64_t ElapsedMilliseconds(LocalTime from, LocalTime to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

}  // namespace BrisenKovald::Server
