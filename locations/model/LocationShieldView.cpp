/*
 * Shows or hides a location's shield badge by writing one animator bool. While enabled it redraws
 * on each list update, and a new location id redraws at once. A copy takes over the id but finds
 * its own animator in `Awake`.
 */
#include "locations/model/LocationShieldView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "locations/model/ILocationsViewContext.h"
#include "locations/model/LocationManager.h"
#include "locations/model/LocationShieldList.h"

namespace Varko::Locations {

LocationShieldView::LocationShieldView(const LocationShieldView& other) : GameBehaviour(other), locationId(other.locationId) {}

void LocationShieldView::Awake() { animator = GetGameObject().GetComponent<Engine::Animator>(); }

void LocationShieldView::SetLocationId(std::int32_t id) {
    locationId = id;
    Refresh();
}

void LocationShieldView::OnEnable() {
    // A held list means the view is already subscribed, so a second enable changes nothing.
    if (list != nullptr) return;
    list = InstalledShieldListOrNull();
    if (list == nullptr) return;
    updatedId = list->EvUpdated.Subscribe([this] { Refresh(); });
    // The id starts at -1; until one is set there is nothing to draw here, and `SetLocationId`
    // draws when it comes.
    if (locationId >= 0) Refresh();
}

void LocationShieldView::OnDisable() {
    if (list == nullptr) return;
    list->EvUpdated.Unsubscribe(updatedId);
    list = nullptr;
}

void LocationShieldView::Refresh() {
    Engine::Animator* target = animator.Get();
    LocationShieldList* shields = list != nullptr ? list : InstalledShieldListOrNull();
    if (target == nullptr || shields == nullptr) return;
    target->SetBool("ShieldActive",
                    shields->IsShieldActive(locationId) && shields->Locations().CanEnterLocation(locationId));
}

}  // namespace Varko::Locations
