/*
 * Combines a flag with a time stamp, so that a set guard lapses by itself.
 */
#include "assets/utils/ActionTimeGuard.h"

#include "engine/Time.h"

namespace Varko::Util {

float ActionTimeGuard::REQUEST_TIME_MAX = 0.5F;

// Stamped at 10.0 with the limit 0.5, it holds at 10.4 and no longer at 10.5. Without `set`, a
// cleared guard's zero stamp would hold at the start of the run.
bool ActionTimeGuard::Value() const { return set && Engine::Time::TimeSinceStart() - timeStamp < REQUEST_TIME_MAX; }

void ActionTimeGuard::SetValue(bool value) {
    set = value;
    timeStamp = value ? Engine::Time::TimeSinceStart() : 0.0F;
}

}  // namespace Varko::Util
