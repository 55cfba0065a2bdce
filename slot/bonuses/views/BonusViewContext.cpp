#include "slot/bonuses/views/BonusViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Bonuses {

IBonusViewContext* BonusContextOrNull() {
    return dynamic_cast<IBonusViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

}  // namespace Varko::Bonuses
