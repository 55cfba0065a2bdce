/*
 * Looks the context up anew on each call, so callers check for null every time.
 */
#include "slot/bonuses/views/BonusViewContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Bonuses {

IBonusViewContext* BonusContextOrNull() {
    return Framework::Contexts::Find<IBonusViewContext>();
}

}  // namespace Varko::Bonuses
