#include "minigames/IMinigamesViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Minigames {

IMinigamesViewContext* InstalledMinigamesContextOrNull() {
    return dynamic_cast<IMinigamesViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Minigames
