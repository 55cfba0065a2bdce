#include "game/contexts/BuildScreenContext.h"

#include "assets/config/ConfigManager.h"
#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/features/IHints.h"
#include "core/features/IPlayerData.h"
#include "core/speedup/GameSpeedupController.h"
#include "engine/scene/GameObject.h"
#include "hud/menu/MainMenuController.h"
#include "hud/navigation/NavigationManager.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/LocationManager.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/HintObject.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/screentime/ScreenTimeManager.h"
#include "shop/offers/OfferController.h"

namespace Varko::Core {

Engine::Event<const std::string&>* BuildScreenContext::HintChangedOrNull() {
    return hintManager ? &hintManager->HintChanged : nullptr;
}

void BuildScreenContext::TutorialOnPurchase() {
    if (tutorial) tutorial->OnPurchase();
}

void BuildScreenContext::NavigateBack() {
    if (navigationManager != nullptr) (void)navigationManager->NavigateBack();
}

bool BuildScreenContext::TriggerOfferSync(Features::OfferTrigger trigger) {
    return offers && offers->TriggerSync(trigger);
}

// The header of the main menu the given screen carries (the build screen's own HUD), never the one
// of the screen on top: a screen being built is not on the stack yet. Without one, nothing to do.
void BuildScreenContext::SetMenuHeaderState(Engine::GameObject& screen, bool shown) {
    if (auto* menu = screen.GetComponentInChildren<Hud::MainMenuController>(true)) menu->SetHeaderState(shown);
}

void BuildScreenContext::HideHintObject(Engine::GameObject& bubble) {
    if (auto* hint = bubble.GetComponentInChildren<::Varko::Tutorial::HintObject>(true)) {
        hint->SetState(::Varko::Tutorial::HintObjectState::Hidden);
    }
}

}  // namespace Varko::Core
