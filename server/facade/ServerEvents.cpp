/*
 * Forwards the stored clock values of a time event, with the caller's current instant, to the
 * context's matching reset or update.
 */
#include "server/facade/ServerEvents.h"

#include "server/facade/TimeContext.h"

namespace BrisenKovald::Server {

void ServerEvent_ResetTime::ApplyTo(TimeContext& context, LocalTime now) const {
    context.Reset(gameTime, systemTime, receiveTimestamp, now);
}

void ServerEvent_UpdateTime::ApplyTo(TimeContext& context, LocalTime now) const {
    context.Update(gameTime, systemTime, receiveTimestamp, now);
}

}  // namespace BrisenKovald::Server
