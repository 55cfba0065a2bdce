#include "locations/attack/IMinigameResultContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Locations {

IMinigameResultContext* InstalledMinigameResultContextOrNull() {
    return dynamic_cast<IMinigameResultContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Locations
