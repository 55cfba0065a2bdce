#include "server/facade/TimeInterpolator.h"

#include <algorithm>

namespace BrisenKovald::Server {

TimeInterpolator::TimeInterpolator(LocalTime now) : m_counter(now) {}

void TimeInterpolator::Reset(std::int64_t value, LocalTime now) {
    m_serverTimer = value;
    m_localTime = value;
    m_counter = now;
}

void TimeInterpolator::ApplyServerTime(std::int64_t value, LocalTime receiveTimestamp, LocalTime now) {
    Update(now);
    m_serverTimer = value + ElapsedMilliseconds(receiveTimestamp, now);
}

void TimeInterpolator::Update(LocalTime now) {
    const std::int64_t elapsed = ElapsedMilliseconds(m_counter, now);
    // NOTE: the counter stays put on a short step, so several short frames add up to one advance.
    if (elapsed < MINIMUM_UPDATE_TIME_MS) return;
    m_counter = now;
    const std::int64_t correction = CalcCorrection(m_serverTimer - m_localTime);
    m_localTime = std::max(m_localTime, m_localTime + elapsed + correction);
    m_serverTimer += elapsed;
}

std::int64_t TimeInterpolator::CurrentTime(LocalTime now) const {
    return m_serverTimer + ElapsedMilliseconds(m_counter, now);
}

std::int64_t TimeInterpolator::CalcCorrection(std::int64_t lag) {
    // Behind by a little: catch up by up to 5 ms per advance; by a lot: 2 % of the lag.
    // Ahead: slow down by 1 ms, or by 2 % of the lag when it is large.
    if (lag >= CORRECTION_DIVIDER) return lag / CORRECTION_DIVIDER;
    if (lag > MINIMUM_UPDATE_TIME_MS) return MINIMUM_UPDATE_TIME_MS;
    if (lag >= 0) return 0;
    if (lag > -CORRECTION_DIVIDER) return -1;
    return lag / CORRECTION_DIVIDER;  // C++ division truncates toward zero
}

}  // namespace BrisenKovald::Server
