#include "locations/build/IBuildScreenContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Locations {

IBuildScreenContext* InstalledBuildScreenContextOrNull() {
    return dynamic_cast<IBuildScreenContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Locations
