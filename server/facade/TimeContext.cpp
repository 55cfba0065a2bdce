/*
 * Drives the game and system interpolators with the same instants, so neither clock runs ahead of
 * the other in local time.
 */
#include "server/facade/TimeContext.h"

namespace BrisenKovald::Server {

TimeContext::TimeContext(LocalTime now) : m_gameTime(now), m_systemTime(now), m_now(now) {}

void TimeContext::Reset(std::int64_t gameTime, std::int64_t systemTime, LocalTime receiveTimestamp,
                        LocalTime now) {
    m_now = now;
    m_initialized = true;
    m_gameTime.Reset(gameTime, now);
    // Adds the delay since receipt: 1000 received 30 ms before `now` leaves the smoothed clock at
    // 1000 and the server clock at 1030.
    m_gameTime.ApplyServerTime(gameTime, receiveTimestamp, now);
    m_systemTime.Reset(systemTime, now);
    m_systemTime.ApplyServerTime(systemTime, receiveTimestamp, now);
}

void TimeContext::Update(std::int64_t gameTime, std::int64_t systemTime, LocalTime receiveTimestamp,
                         LocalTime now) {
    // Leaves `m_initialized` alone, so `Tick` stays idle until a reset.
    m_now = now;
    m_gameTime.ApplyServerTime(gameTime, receiveTimestamp, now);
    m_systemTime.ApplyServerTime(systemTime, receiveTimestamp, now);
}

void TimeContext::Tick(LocalTime now) {
    m_now = now;
    if (!m_initialized) return;
    m_gameTime.Update(now);
    m_systemTime.Update(now);
}

}  // namespace BrisenKovald::Server
