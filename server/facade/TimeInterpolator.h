#pragma once
// One smoothed server clock.

#include <cstdint>

#include "server/facade/LocalTime.h"

namespace BrisenKovald::Server {

/// Follows one server clock between item lists without letting the displayed value jump.
///
/// Two values are kept: `serverTimer`, the clock as last reported plus the local time elapsed
/// since, and `localTime`, the smoothed value the game reads. Each advance moves `localTime` by
/// the elapsed time plus a correction toward `serverTimer`; `localTime` never decreases. Advances
/// shorter than `MINIMUM_UPDATE_TIME_MS` change nothing, so short frames add up instead of being
/// lost to truncation.
///
/// Every instant is passed in by the caller; the interpolator never reads a clock.
class TimeInterpolator final {
public:
    /// Divider of large lags: a lag of 50 ms or more is corrected by lag / 50 per advance.
    static constexpr std::int64_t CORRECTION_DIVIDER = 50;
    /// Shortest step, in ms, that advances the clock.
    static constexpr std::int64_t MINIMUM_UPDATE_TIME_MS = 5;

    /// Reset to 0 at `now`.
    explicit TimeInterpolator(LocalTime now);

    /// Both clocks = `value` (ms); the counter restarts at `now`.
    void Reset(std::int64_t value, LocalTime now);
    /// Advances to `now` with the old server clock, then takes `value` (ms), received at
    /// `receiveTimestamp`, plus the time since as the new server clock. `localTime` converges later.
    void ApplyServerTime(std::int64_t value, LocalTime receiveTimestamp, LocalTime now);
    /// Advances both clocks to `now`.
    void Update(LocalTime now);

    /// The unsmoothed server clock at `now` (ms).
    [[nodiscard]] std::int64_t CurrentTime(LocalTime now) const;
    /// The smoothed clock (ms).
    [[nodiscard]] std::int64_t Time() const { return m_localTime; }

    /// Correction in ms per advance for a lag (serverTimer - localTime) in ms.
    [[nodiscard]] static std::int64_t CalcCorrection(std::int64_t lag);

private:
    std::int64_t m_serverTimer = 0;  // ms
    std::int64_t m_localTime = 0;    // ms, never decreases between resets
    LocalTime m_counter;             // instant up to which both clocks have been advanced
};

}  // namespace BrisenKovald::Server
