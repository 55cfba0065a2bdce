/*
 * Looks up the fast repair context in the shared registry on each call, caching nothing.
 */
#include "locations/build/IFastRepairContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Locations {

IFastRepairContext* InstalledFastRepairContextOrNull() {
    return Framework::Contexts::Find<IFastRepairContext>();
}

}  // namespace Varko::Locations
