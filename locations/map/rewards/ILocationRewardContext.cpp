/*
 * Finds the reward windows' game context by asking `Framework::Contexts` anew at each call.
 */
#include "locations/map/rewards/ILocationRewardContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Locations {

ILocationRewardContext* InstalledRewardContextOrNull() {
    return Framework::Contexts::Find<ILocationRewardContext>();
}

}  // namespace Varko::Locations
