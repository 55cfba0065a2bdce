/*
 * Searches the registered contexts afresh on each call and keeps no pointer between calls.
 */
#include "locations/attack/IMinigameResultContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Locations {

IMinigameResultContext* InstalledMinigameResultContextOrNull() {
    return Framework::Contexts::Find<IMinigameResultContext>();
}

}  // namespace Varko::Locations
