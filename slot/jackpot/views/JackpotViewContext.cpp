/*
 * Finds the installed jackpot view context and reaches the controller or the styles asset through
 * it. The lookup is repeated on each call and a missing link gives null, so callers need no set-up
 * order but must test the result.
 */
#include "slot/jackpot/views/JackpotViewContext.h"

#include "core/views/framework/Contexts.h"
#include "core/views/framework/IViewContext.h"
#include "assets/bundles/AssetNotFoundException.h"
#include "assets/config/ConfigManager.h"
#include "engine/Log.h"
#include "slot/jackpot/JackpotTypes.h"

namespace Varko::Jackpot {

IJackpotViewContext* JackpotContextOrNull() {
    return Framework::Contexts::Find<IJackpotViewContext>();
}

PersonalJackpot* JackpotControllerOrNull() {
    IJackpotViewContext* context = JackpotContextOrNull();
    return context != nullptr ? context->JackpotControllerOrNull() : nullptr;
}

std::shared_ptr<JackpotTypes> JackpotStylesOrNull() {
    IJackpotViewContext* context = JackpotContextOrNull();
    Core::ConfigManager* config = context != nullptr ? context->ConfigManagerOrNull() : nullptr;
    if (config == nullptr) return nullptr;
    // Only a missing asset turns into null here; another exception passes on to the caller.
    try {
        return config->GetJackpotTypesConfig<JackpotTypes>();
    } catch (const Framework::Bundles::AssetNotFoundException& missing) {
        Engine::Log::Error(std::string("[JackpotTypes] ") + missing.what());
        return nullptr;
    }
}

}  // namespace Varko::Jackpot
