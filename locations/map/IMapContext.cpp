#include "locations/map/IMapContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Locations {

IMapContext* InstalledMapContextOrNull() { return dynamic_cast<IMapContext*>(Framework::GameBehaviour::ContextOrNull()); }

}  // namespace Varko::Locations
