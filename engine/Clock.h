#pragma once
// Clocks that feed the engine's time: the real one for the executable, a manual one for tests.

#include <cstdint>
#include <ctime>

namespace Engine {

/// Source of every time the engine reads.
class IClock {
public:
    virtual ~IClock() = default;
    /// Seconds on a steady clock (any origin; only differences count).
    [[nodiscard]] virtual double MonotonicSeconds() const = 0;
    /// Now in UTC, in 100-ns ticks since 0001-01-01 00:00:00.
    [[nodiscard]] virtual std::int64_t UtcTicks() const = 0;
    /// The local time zone's offset from UTC now, in 100-ns ticks (local = UTC + offset).
    [[nodiscard]] virtual std::int64_t LocalOffsetTicks() const = 0;
};

/// The system's clocks.
class RealClock final : public IClock {
public:
    [[nodiscard]] double MonotonicSeconds() const override;
    [[nodiscard]] std::int64_t UtcTicks() const override;
    [[nodiscard]] std::int64_t LocalOffsetTicks() const override;

    /// The local zone's offset from UTC at a whole second (seconds since 1970), in 100-ns ticks.
    /// The zone's rules are read once per process (as `localtime_r` does), so the offset is
    /// worked out again only when the second changes; each thread keeps its own last answer.
    [[nodiscard]] static std::int64_t LocalOffsetTicksAt(std::time_t unixSeconds);
};

/// A clock that moves only when told to. Starts at 2024-01-01 00:00:00 UTC with a zero offset.
/// Main thread only.
class ManualClock final : public IClock {
public:
    /// Moves the steady clock and the UTC clock forward together.
    void Advance(double seconds);
    /// Sets UTC without moving the steady clock (a wall-clock jump).
    void SetUtcTicks(std::int64_t ticks) { m_utcTicks = ticks; }
    void SetLocalOffsetTicks(std::int64_t ticks) { m_offsetTicks = ticks; }

    [[nodiscard]] double MonotonicSeconds() const override { return m_seconds; }
    [[nodiscard]] std::int64_t UtcTicks() const override { return m_utcTicks; }
    [[nodiscard]] std::int64_t LocalOffsetTicks() const override { return m_offsetTicks; }

private:
    double m_seconds = 0;
    std::int64_t m_utcTicks = 638'396'640'000'000'000;  // 2024-01-01T00:00:00Z
    std::int64_t m_offsetTicks = 0;
};

}  // namespace Engine
