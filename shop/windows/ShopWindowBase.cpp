/*
 * Keeps a window subscribed to its shop's catalogue updates, and blocks the HUD bars while the
 * window is enabled.
 */
#include "shop/windows/ShopWindowBase.h"

#include "shop/catalog/ShopController.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Shop {

// Setting the same shop again does nothing. Null ends the subscription and still marks a redraw.
void ShopWindowBase::SetShop(ShopController* value) {
    if (value == shop) return;
    // Must precede the assignment, which loses the old shop.
    if (shop != nullptr) shop->UnsubscribeCatalogUpdate(this);
    shop = value;
    if (shop != nullptr) shop->SubscribeCatalogUpdate(this, [this] { InvalidateState(); });
    InvalidateState();
}

void ShopWindowBase::OnEnable() {
    StateComponent::OnEnable();
    OnWindowEnabled();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->BlockBars();
}

void ShopWindowBase::OnDisable() {
    StateComponent::OnDisable();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
}

}  // namespace Varko::Shop
