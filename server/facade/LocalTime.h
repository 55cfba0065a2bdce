#pragma once
// The device's local date and time as the server link passes it around (receive stamps, ticks).

#include <chrono>
#include <cstdint>

namespace BrisenKovald::Server {

/// An instant of the device's wall clock. The facade never reads the clock itself: callers pass
/// the instant in, so tests drive time by hand.
using LocalTime = std::chrono::system_clock::time_point;

/// Whole milliseconds from `from` to `to`, truncated toward zero (negative when `to` is earlier).
[[nodiscard]] inline std::int64_t ElapsedMilliseconds(LocalTime from, LocalTime to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

}  // namespace BrisenKovald::Server
