/*
 * Looks the context up again on every call and keeps no pointer, so callers follow whichever
 * context is installed at that moment.
 */
#include "slot/vip/VipViewContext.h"

#include "core/views/framework/Contexts.h"
#include "core/views/framework/IViewContext.h"

namespace Varko::Bonuses {

IVipViewContext* VipContextOrNull() {
    return Framework::Contexts::Find<IVipViewContext>();
}

PremiumMode* PremiumModeOrNull() {
    IVipViewContext* context = VipContextOrNull();
    return context != nullptr ? context->PremiumModeOrNull() : nullptr;
}

}  // namespace Varko::Bonuses
