#include "locations/model/ILocationsViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Locations {

LocationShieldList* InstalledShieldListOrNull() {
    auto* context = dynamic_cast<ILocationsViewContext*>(Framework::GameBehaviour::ContextOrNull());
    return context != nullptr ? context->LocationShieldListOrNull() : nullptr;
}

}  // namespace Varko::Locations
