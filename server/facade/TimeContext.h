#pragma once
// The client's server clocks, fed by the time events of every item list.

#include <cstdint>

#include "server/facade/ITimeContext.h"
#include "server/facade/LocalTime.h"
#include "server/facade/TimeInterpolator.h"

namespace BrisenKovald::Server {

/// The smoothed game and system clocks of the server.
///
/// Owned by the client core, which applies the reset and update events of the facade as it
/// dispatches them and calls `Tick` once per frame after dispatching. Uninitialized until the
/// first reset (the initial item list): before that `Tick` leaves the clocks at 0.
///
/// The context never reads a clock: each operation receives the current instant. `ServerTime()`
/// is measured at the latest instant the context was given (construction, `Tick`, `Reset` or
/// `Update`), which in the frame loop is the current frame. Main thread only.
class TimeContext final : public ITimeContext {
public:
    explicit TimeContext(LocalTime now);

    [[nodiscard]] std::int64_t SystemTime() const override { return m_systemTime.Time(); }
    [[nodiscard]] std::int64_t GameTime() const override { return m_gameTime.Time(); }
    [[nodiscard]] std::int64_t ServerTime() const override { return m_systemTime.CurrentTime(m_now); }

    /// Sets both clocks to the reported values (ms), a jump backward included.
    void Reset(std::int64_t gameTime, std::int64_t systemTime, LocalTime receiveTimestamp, LocalTime now);
    /// Feeds both clocks with the reported values (ms); the smoothed values converge on them.
    void Update(std::int64_t gameTime, std::int64_t systemTime, LocalTime receiveTimestamp, LocalTime now);
    /// Advances both clocks to `now` once initialized; before that only remembers `now`.
    void Tick(LocalTime now);

    [[nodiscard]] bool Initialized() const { return m_initialized; }

private:
    bool m_initialized = false;
    TimeInterpolator m_gameTime;
    TimeInterpolator m_systemTime;
    LocalTime m_now;  // the latest instant passed in
};

}  // namespace BrisenKovald::Server
