/*
 * Carries out the map's requests for navigation, offers, popups and hint markers. A request whose
 * manager is missing is silently skipped, so callers cannot tell from the call whether anything
 * happened.
 */
#include "game/contexts/MapContext.h"

#include <utility>

#include "core/timers/Timers.h"
#include "engine/scene/GameObject.h"
#include "hud/navigation/NavigationManager.h"
#include "locations/map/rewards/DefendedLocationBonusInfo.h"
#include "locations/map/templates/MapTemplates.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/tutorial/HintObject.h"
#include "shop/offers/OfferController.h"

namespace Varko::Core {

void MapContext::NavigateToField() {
    if (navigationManager) navigationManager->NavigateToField();
}

void MapContext::TriggerOffer(Features::OfferTrigger trigger) {
    if (offers) offers->Trigger(trigger);
}

void MapContext::ShowLockedLocationPopup() {
    if (popUpFactory) Locations::MapTemplates::ShowLockedLocationPopup(*popUpFactory);
}

// Without a popup factory `onEnterLocation` is dropped uncalled, so code that must run in any case
// should not depend on it.
void MapContext::ShowDefendedLocationBonusAwaitPopup(std::int32_t locationId, std::function<void()> onEnterLocation) {
    if (popUpFactory) Locations::DefendedLocationBonusInfo::Show(*popUpFactory, locationId, std::move(onEnterLocation));
}

// Works on `marker` alone and reads no manager. A marker with no `HintObject` under it is left
// unchanged.
void MapContext::SetHintObjectShown(Engine::GameObject& marker, bool shown) {
    if (auto* hint = marker.GetComponentInChildren<::Varko::Tutorial::HintObject>(true)) {
        hint->SetState(shown ? ::Varko::Tutorial::HintObjectState::Shown : ::Varko::Tutorial::HintObjectState::Hidden);
    }
}

}  // namespace Varko::Core
