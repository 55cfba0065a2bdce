#include "hud/menu/MenuViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Hud {

IMenuViewContext* MenuContextOrNull() { return dynamic_cast<IMenuViewContext*>(Framework::GameBehaviour::ContextOrNull()); }

}  // namespace Varko::Hud
