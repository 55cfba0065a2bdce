/*
 * Asks the view contexts for the console's interface anew on each call.
 */
#include "cheats/console/CheatConsoleContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Cheats {

ICheatConsoleContext* CheatContextOrNull() {
    return Framework::Contexts::Find<ICheatConsoleContext>();
}

}  // namespace Varko::Cheats
