#include "slot/vip/VipViewContext.h"

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Bonuses {

IVipViewContext* VipContextOrNull() {
    return dynamic_cast<IVipViewContext*>(Framework::GameBehaviour::ContextOrNull());
}

PremiumMode* PremiumModeOrNull() {
    IVipViewContext* context = VipContextOrNull();
    return context != nullptr ? context->PremiumModeOrNull() : nullptr;
}

}  // namespace Varko::Bonuses
