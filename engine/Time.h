#pragma once
// Frame time as the game reads it, fed once per frame from an injectable clock.

#include <cstdint>
#include <memory>

#include "engine/Clock.h"

namespace Engine {

/// Static time of the current frame.
///
/// The player advances it at the start of every frame (early-update stage) from its clock:
/// unscaled delta = clock difference since the previous frame; scaled delta = unscaled × time
/// scale. `RealtimeSinceStartup` and the calendar clocks read the clock live. Before the first
/// frame every delta is 0 and `FrameCount` is 0; the first frame is frame 1.
/// Threads: main thread only (the calendar clocks may be read anywhere the clock allows).
class Time final {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    /// 1970-01-01T00:00:00Z in ticks.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    /// Scaled game time since start-up, as of this frame.
    [[nodiscard]] static float TimeSinceStart();
    [[nodiscard]] static double TimeSinceStartAsDouble();
    /// Unscaled time since start-up, as of this frame.
    [[nodiscard]] static float UnscaledTime();
    [[nodiscard]] static double UnscaledTimeAsDouble();
    /// Real seconds since start-up, read now.
    [[nodiscard]] static float RealtimeSinceStartup();
    [[nodiscard]] static double RealtimeSinceStartupAsDouble();
    [[nodiscard]] static float TimeScale();
    /// Negative scales are refused (warning entry); 0 pauses game time.
    static void SetTimeScale(float scale);
    [[nodiscard]] static int FrameCount();

    /// Now, in 100-ns ticks since 0001-01-01: UTC, local, and their difference.
    [[nodiscard]] static std::int64_t UtcNowTicks();
    [[nodiscard]] static std::int64_t LocalNowTicks();
    [[nodiscard]] static std::int64_t LocalUtcOffsetTicks();
    /// Milliseconds since 1970-01-01 UTC.
    [[nodiscard]] static std::int64_t UnixTimeMilliseconds();

    // Feeding (the player) ----------------------------------------------------------------------

    /// Installs a clock (a real clock until then) and restarts time at 0 from it (time scale 1,
    /// frame 0).
    static void SetClock(std::shared_ptr<IClock> clock);
    [[nodiscard]] static IClock& Clock();
    /// Starts a frame: advances the frame count and the times from the clock.
    static void BeginFrame();
};

}  // namespace Engine
