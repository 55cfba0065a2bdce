#include "shop/windows/CardsShopPopup.h"

#include "popups/windows/WindowBaseView.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/BaseLotView.h"
#include "shop/windows/BaseLotsView.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Shop {

void CardsShopPopup::OnCloned(const Engine::CloneMap& map) {
    page = map.Map(page);
    window = map.Map(window);
}

void CardsShopPopup::SetShop(ShopController* value) {
    if (value == shop) return;
    if (shop != nullptr) shop->UnsubscribeCatalogUpdate(this);
    shop = value;
    if (shop != nullptr) shop->SubscribeCatalogUpdate(this, [this] { InvalidateState(); });
    InvalidateState();
}

void CardsShopPopup::OnExpose() {
    StateComponent::OnExpose();
    if (BaseLotsView* lots = page.Get()) {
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

void CardsShopPopup::OnEnable() {
    StateComponent::OnEnable();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->BlockBars();
}

void CardsShopPopup::OnDisable() {
    StateComponent::OnDisable();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
}

void CardsShopPopup::OnUpdateState() {
    if (BaseLotsView* lots = page.Get()) {
        lots->SetShop(shop);
        lots->InvalidateState();
        lots->UpdateState();
    }
}

void CardsShopPopup::OnBuy(BaseLotView& lotView) {
    if (shop != nullptr) shop->BuyInGame(lotView.ShopLot(), {});
    if (Core::WindowBaseView* shell = window.Get(); shell != nullptr && !shell->Hiding()) shell->HideAndDestroy();
}

}  // namespace Varko::Shop
