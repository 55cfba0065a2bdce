#include "hud/HudViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Hud {

IHudViewContext* HudContextOrNull() {
    return dynamic_cast<IHudViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Hud
