/*
 * Switches a menu button on or off from the state of the prize wheel found through the menu
 * context. The wheel's availability event drives it between enabling and disabling, and a missing
 * context or wheel switches the button off.
 */
#include "hud/menu/VarkoWheelMenuAvailability.h"

#include "core/features/IMenuFeatures.h"
#include "engine/scene/GameObject.h"
#include "hud/menu/MenuViewContext.h"

namespace Varko::Hud {

namespace {
Features::IPrizeWheel* WheelOrNull() {
    IMenuViewContext* context = MenuContextOrNull();
    return context != nullptr ? context->PrizeWheelOrNull() : nullptr;
}
}  // namespace

void VarkoWheelMenuAvailability::RefreshState() {
    Features::IPrizeWheel* wheel = WheelOrNull();
    if (auto* button = varkoWheelButton.Get()) button->SetActive(wheel != nullptr && wheel->IsValidAspect());
}

void VarkoWheelMenuAvailability::OnEnable() {
    subscribed = WheelOrNull();
    if (subscribed != nullptr) subscription = subscribed->EvAvailabilityChanged.Subscribe([this] { RefreshState(); });
    // The event tells only of later changes, so the present state is applied here.
    RefreshState();
}

void VarkoWheelMenuAvailability::OnDisable() {
    if (subscribed != nullptr) subscribed->EvAvailabilityChanged.Unsubscribe(subscription);
    subscribed = nullptr;
}

}  // namespace Varko::Hud
