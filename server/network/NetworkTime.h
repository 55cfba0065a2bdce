#pragma once
// The two clocks the connection is driven with, passed in by the caller so that tests can use a
// manual clock: a monotonic clock for keep-alive deadlines, and the local wall clock in ticks of
// 100 ns since the start of year 1 for ping ids and receive times.

#include <cstdint>

namespace BrisenKovald::Network {

struct NetworkTime {
    /// Monotonic seconds (any origin); deadlines are compared on this clock only.
    double monotonicSeconds = 0.0;
    /// Local date and time in ticks of 100 ns since 0001-01-01 00:00.
    std::int64_t wallTicks = 0;

    /// The real clocks.
    [[nodiscard]] static NetworkTime Now();
};

}  // namespace BrisenKovald::Network
