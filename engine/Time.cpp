/*
 * Keeps the frame times in one shared state and advances them from a replaceable clock. BeginFrame
 * reads the clock once and stores deltas and totals, so the frame getters give the same answer
 * until the next frame. The real-time and calendar getters ask the clock at each call instead.
 * SetClock throws the whole state away and starts again from the new clock.
 */
#include "engine/Time.h"

#include <chrono>
#include <ctime>

#include "engine/Log.h"

namespace Engine {
namespace {

struct TimeState {
    // Declaration order matters: startSeconds reads clock, and lastFrameSeconds copies
    // startSeconds.
    std::shared_ptr<IClock> clock = std::make_shared<RealClock>();
    double startSeconds = clock->MonotonicSeconds();
    double lastFrameSeconds = startSeconds;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    int frameCount = 0;
};

TimeState& GetTime() {
    static TimeState state;
    return state;
}

}  // namespace

double RealClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t RealClock::UtcTicks() const {
    using namespace std::chrono;
    // A microsecond is ten 100-ns ticks: one second after the epoch gives 1,000,000 × 10 =
    // 10,000,000 ticks.
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return Time::UnixEpochTicks + sinceEpoch * 10;
}

std::int64_t RealClock::LocalOffsetTicks() const { return LocalOffsetTicksAt(std::time(nullptr)); }

std::int64_t RealClock::LocalOffsetTicksAt(std::time_t unixSeconds) {
    // The frame loop and the server link ask many times a second; the zone conversion is worth
    // doing once a second only.
    struct Last {
        std::time_t second = -1;
        std::int64_t ticks = 0;
        bool valid = false;
    };
    // One cache per thread, so no lock is needed. The valid flag is there because -1 is itself a
    // possible second.
    thread_local Last last;
    if (!last.valid || last.second != unixSeconds) {
        std::tm local{};
        localtime_r(&unixSeconds, &local);
        // tm_gmtoff is in seconds east of UTC: 7200 for UTC+2 becomes 72,000,000,000 ticks.
        last = Last{unixSeconds, static_cast<std::int64_t>(local.tm_gmtoff) * Time::TicksPerSecond, true};
    }
    return last.ticks;
}

void ManualClock::Advance(double seconds) {
    m_seconds += seconds;
    // Moves the calendar along with the monotonic time; a fraction of a tick is cut off.
    m_utcTicks += static_cast<std::int64_t>(seconds * static_cast<double>(Time::TicksPerSecond));
}

float Time::DeltaTime() { return static_cast<float>(GetTime().deltaTime); }
float Time::UnscaledDeltaTime() { return static_cast<float>(GetTime().unscaledDeltaTime); }
float Time::TimeSinceStart() { return static_cast<float>(GetTime().time); }
double Time::TimeSinceStartAsDouble() { return GetTime().time; }
float Time::UnscaledTime() { return static_cast<float>(GetTime().unscaledTime); }
double Time::UnscaledTimeAsDouble() { return GetTime().unscaledTime; }
float Time::RealtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
double Time::RealtimeSinceStartupAsDouble() {
    auto& state = GetTime();
    return state.clock->MonotonicSeconds() - state.startSeconds;
}
float Time::TimeScale() { return GetTime().timeScale; }

void Time::SetTimeScale(float scale) {
    // Written as a negation so that NaN is refused too; it would otherwise spread into the
    // accumulated time for good.
    if (!(scale >= 0)) {
        Log::WarningF("[Time] time scale {0} refused; it must not be negative", scale);
        return;
    }
    GetTime().timeScale = scale;
}

int Time::FrameCount() { return GetTime().frameCount; }

std::int64_t Time::UtcNowTicks() { return GetTime().clock->UtcTicks(); }
std::int64_t Time::LocalNowTicks() { return UtcNowTicks() + LocalUtcOffsetTicks(); }
std::int64_t Time::LocalUtcOffsetTicks() { return GetTime().clock->LocalOffsetTicks(); }
std::int64_t Time::UnixTimeMilliseconds() { return (UtcNowTicks() - UnixEpochTicks) / TicksPerMillisecond; }

void Time::SetClock(std::shared_ptr<IClock> clock) {
    auto& state = GetTime();
    state = TimeState{};
    if (clock) state.clock = std::move(clock);
    // The fresh state took its start from a real clock, so both marks must be read again from the
    // installed one, or the first delta would mix two time bases.
    state.startSeconds = state.clock->MonotonicSeconds();
    state.lastFrameSeconds = state.startSeconds;
}

IClock& Time::Clock() { return *GetTime().clock; }

void Time::BeginFrame() {
    auto& state = GetTime();
    const double now = state.clock->MonotonicSeconds();
    double delta = now - state.lastFrameSeconds;
    if (delta < 0) delta = 0;  // a steady clock never goes back; a test clock might
    state.lastFrameSeconds = now;
    state.unscaledDeltaTime = delta;
    // The scale is applied here only, so a change made during a frame counts from the next one:
    // 0.02 s at scale 0.5 adds 0.01 to time and 0.02 to unscaledTime.
    state.deltaTime = delta * static_cast<double>(state.timeScale);
    state.unscaledTime += delta;
    state.time += state.deltaTime;
    ++state.frameCount;
}

}  // namespace Engine
