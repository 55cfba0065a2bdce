/*
 * Looks the map context up afresh on each call, caching nothing.
 */
#include "locations/map/IMapContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Locations {

IMapContext* InstalledMapContextOrNull() { return Framework::Contexts::Find<IMapContext>(); }

}  // namespace Varko::Locations
