/*
 * Looks the context up afresh on each call and caches nothing.
 */
#include "hud/HudViewContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Hud {

IHudViewContext* HudContextOrNull() {
    return Framework::Contexts::Find<IHudViewContext>();
}

}  // namespace Varko::Hud
