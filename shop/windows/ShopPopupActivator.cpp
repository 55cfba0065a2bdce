/*
 * Ties a button to the shop window while the component is enabled; the shop is looked up at each
 * click, so it may appear later than the button.
 */
#include "shop/windows/ShopPopupActivator.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/ShopLotViewBase.h"
#include "shop/windows/ShopPopupFactory.h"

namespace Varko::Shop {

void ShopPopupActivator::OnEnable() {
    Engine::Button* found = GetComponent<Engine::Button>();
    if (found == nullptr) return;
    button = found;
    clickId = found->OnClick().AddListener([this] {
        if (ShopController* shop = View::ShopLotViewBase::ShopOrNull()) shop->PopupFactory().ShowShopOrSelectPage(pageType);
    });
}

void ShopPopupActivator::OnDisable() {
    // The button may be gone by now, and its listener with it.
    if (Engine::Button* found = button.Get()) found->OnClick().RemoveListener(clickId);
    button = nullptr;
}

}  // namespace Varko::Shop
