/*
 * Looks the context up on every call, so callers must handle null each time.
 */
#include "locations/attack/IAttackScreenContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Locations {

IAttackScreenContext* InstalledAttackScreenContextOrNull() {
    return Framework::Contexts::Find<IAttackScreenContext>();
}

}  // namespace Varko::Locations
