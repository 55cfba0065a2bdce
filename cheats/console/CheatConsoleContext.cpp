#include "cheats/console/CheatConsoleContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Cheats {

ICheatConsoleContext* CheatContextOrNull() {
    return dynamic_cast<ICheatConsoleContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Cheats
