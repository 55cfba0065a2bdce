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

// The header of the main menu the screen on top carries (the build screen's own HUD); without one,
// nothing to show or hide.
void BuildScreenContext::SetMenuHeaderState(bool shown) {
    if (!navigationManager) return;
    const auto& stack = navigationManager->ContentStack();
    Engine::GameObject* top = stack.empty() ? nullptr : stack.back().contentObject.Get();
    if (top == nullptr) return;
    if (auto* menu = top->GetComponentInChildren<Hud::MainMenuController>(true)) menu->SetHeaderState(shown);
}

void BuildScreenContext::HideHintObject(Engine::GameObject& bubble) {
    if (auto* hint = bubble.GetComponentInChildren<::Varko::Tutorial::HintObject>(true)) {
        hint->SetState(::Varko::Tutorial::HintObjectState::Hidden);
    }
}

}  // namespace Varko::Core
