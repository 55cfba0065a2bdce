/*
 * Looks the context up in the registry on each call, without caching the pointer.
 */
#include "minigames/IMinigamesViewContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Minigames {

IMinigamesViewContext* InstalledMinigamesContextOrNull() {
    return Framework::Contexts::Find<IMinigamesViewContext>();
}

}  // namespace Varko::Minigames
