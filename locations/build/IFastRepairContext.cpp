#include "locations/build/IFastRepairContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Locations {

IFastRepairContext* InstalledFastRepairContextOrNull() {
    return dynamic_cast<IFastRepairContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Locations
