/*
 * Looks up the build screen's context in the shared registry on each call, keeping no cached
 * pointer.
 */
#include "locations/build/IBuildScreenContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Locations {

IBuildScreenContext* InstalledBuildScreenContextOrNull() {
    return Framework::Contexts::Find<IBuildScreenContext>();
}

}  // namespace Varko::Locations
