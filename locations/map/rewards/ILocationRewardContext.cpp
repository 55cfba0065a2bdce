#include "locations/map/rewards/ILocationRewardContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Locations {

ILocationRewardContext* InstalledRewardContextOrNull() {
    return dynamic_cast<ILocationRewardContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Locations
