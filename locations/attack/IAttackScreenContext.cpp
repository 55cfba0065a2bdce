#include "locations/attack/IAttackScreenContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Locations {

IAttackScreenContext* InstalledAttackScreenContextOrNull() {
    return dynamic_cast<IAttackScreenContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Locations
