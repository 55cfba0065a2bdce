/*
 * Looks the context up anew at each call, so callers get null both without a context and without a
 * list.
 */
#include "locations/model/ILocationsViewContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Locations {

LocationShieldList* InstalledShieldListOrNull() {
    auto* context = Framework::Contexts::Find<ILocationsViewContext>();
    return context != nullptr ? context->LocationShieldListOrNull() : nullptr;
}

}  // namespace Varko::Locations
