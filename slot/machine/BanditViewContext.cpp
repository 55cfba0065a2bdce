#include "slot/machine/BanditViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Bandit {

IBanditViewContext* BanditContextOrNull() {
    return dynamic_cast<IBanditViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Bandit
