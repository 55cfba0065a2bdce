/*
 * Looks the menu context up afresh on each call, caching nothing.
 */
#include "hud/menu/MenuViewContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Hud {

IMenuViewContext* MenuContextOrNull() { return Framework::Contexts::Find<IMenuViewContext>(); }

}  // namespace Varko::Hud
