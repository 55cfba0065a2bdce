/*
 * Feeds a page of lots with the shop and turns a press on one of them into an in-game purchase
 * followed by closing the window. OnExpose subscribes to the page and OnDispose takes the handler
 * off again.
 */
#include "shop/windows/CardsShopPopup.h"

#include "popups/windows/WindowBaseView.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/BaseLotView.h"
#include "shop/windows/BaseLotsView.h"

namespace Varko::Shop {

void CardsShopPopup::OnCloned(const Engine::CloneMap& map) {
    page = map.Map(page);
    window = map.Map(window);
}

void CardsShopPopup::OnExpose() {
    StateComponent::OnExpose();
    if (BaseLotsView* lots = page.Get()) {
        // Remembered apart from the public page ref, so OnDispose unsubscribes from the page that
        // was subscribed even if page points elsewhere by then.
        subscribedPage = lots;
        lots->BuyLotEvent.Subscribe(this, [this](BaseLotsView&, BaseLotView& lot) { OnBuy(lot); });
    }
}

void CardsShopPopup::OnDispose() {
    if (BaseLotsView* lots = subscribedPage.Get()) lots->BuyLotEvent.Unsubscribe(this);
    subscribedPage = nullptr;
    SetShop(nullptr);
    DestroyEvent.Clear();
    StateComponent::OnDispose();
}

void CardsShopPopup::OnDestroy() {
    DestroyEvent.Invoke(*this);
    StateComponent::OnDestroy();
}

void CardsShopPopup::OnUpdateState() {
    if (BaseLotsView* lots = page.Get()) {
        lots->SetShop(Shop());
        lots->InvalidateState();
        lots->UpdateState();
    }
}

void CardsShopPopup::OnBuy(BaseLotView& lotView) {
    if (Shop() != nullptr) Shop()->BuyInGame(lotView.ShopLot(), {});
    // A window that is already hiding is not told to close again.
    if (Core::WindowBaseView* shell = window.Get(); shell != nullptr && !shell->Hiding()) shell->HideAndDestroy();
}

}  // namespace Varko::Shop
