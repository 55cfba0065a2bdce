/*
 * Asks for confirmation of a lot purchase and records the answer without buying anything itself.
 * OnBuy sets result and closes the window, and OnDestroy invokes DeactivateEvent with that result.
 * The setters mark the popup for redraw, and OnUpdateState then pushes lot, factor and title down
 * to the child views.
 */
#include "shop/windows/GamePurchasePopup.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/timers/AspectTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/DetailLotView.h"
#include "shop/windows/ShopLotPriceView.h"

namespace Varko::Shop {

// Only the refs are copied; lot, player, shop and answer are not, so a copy starts a new question.
GamePurchasePopup::GamePurchasePopup(const GamePurchasePopup& other)
    : StateComponent(other),
      titleTextFormat(other.titleTextFormat),
      detailLotView(other.detailLotView),
      window(other.window),
      buyButton(other.buyButton),
      priceView(other.priceView) {}

void GamePurchasePopup::OnCloned(const Engine::CloneMap& map) {
    titleTextFormat = map.Map(titleTextFormat);
    detailLotView = map.Map(detailLotView);
    window = map.Map(window);
    buyButton = map.Map(buyButton);
    priceView = map.Map(priceView);
}

void GamePurchasePopup::SetShopLot(Catalog::ShopLotPtr value) {
    shopLot = std::move(value);
    InvalidateState();
}

void GamePurchasePopup::SetLotFactor(double value) {
    lotFactor = value;
    InvalidateState();
}

void GamePurchasePopup::SetTitleId(std::string value) {
    titleId = std::move(value);
    InvalidateState();
}

void GamePurchasePopup::SetPlayer(Features::IPlayerData* value) {
    if (value == player) return;
    player = value;
    InvalidateState();
}

void GamePurchasePopup::SetShop(ShopController* value) {
    if (value != shop) {
        // The catalog handler is keyed by this and captures it, so it leaves the old shop before
        // the pointer changes.
        if (shop != nullptr) shop->UnsubscribeCatalogUpdate(this);
        shop = value;
        if (shop != nullptr) shop->SubscribeCatalogUpdate(this, [this] { InvalidateState(); });
    }
    // Runs for an unchanged shop as well.
    InvalidateState();
}

// Without a lot or a shop the answer is false, and the shop is not asked.
bool GamePurchasePopup::IsCooldown() const {
    return shopLot && shop != nullptr && shop->GetLotCooldownOrNull(shopLot.get()) != nullptr;
}

void GamePurchasePopup::OnBuy() {
    // The cooldown is checked again although the button is hidden during one, because it may have
    // begun after the last redraw.
    if (player == nullptr || !shopLot || IsCooldown()) return;
    // Set before the window closes, since OnDestroy reads it.
    result = true;
    if (Core::WindowBaseView* shell = window.Get(); shell != nullptr && !shell->Hiding()) shell->HideAndDestroy();
}

void GamePurchasePopup::OnExpose() {
    StateComponent::OnExpose();
    if (Engine::Button* button = buyButton.Get()) {
        // Kept so that OnDispose removes the listener from this same button even if buyButton
        // refers to another by then.
        clickedButton = button;
        clickId = button->OnClick().AddListener([this] { OnBuy(); });
    }
}

void GamePurchasePopup::OnDispose() {
    if (Engine::Button* button = clickedButton.Get()) button->OnClick().RemoveListener(clickId);
    clickedButton = nullptr;
    // Ends the catalog subscription through the setter.
    SetShop(nullptr);
    DeactivateEvent.Clear();
    StateComponent::OnDispose();
}

void GamePurchasePopup::OnDestroy() {
    DeactivateEvent.Invoke(*this, result);
    StateComponent::OnDestroy();
}

void GamePurchasePopup::OnUpdateState() {
    if (DetailLotView* detail = detailLotView.Get()) {
        detail->SetShopLot(shopLot);
        detail->SetLotFactor(lotFactor);
        // The detail view's setters ignore equal values. After a catalog update lot and factor can
        // be the same, so the redraw is forced here.
        detail->InvalidateState();
        detail->UpdateState();
    }
    if (Engine::Button* button = buyButton.Get()) button->GetGameObject().SetActive(!IsCooldown());
    if (Framework::TextFormatEntity* title = titleTextFormat.Get()) {
        title->SetFormatItem(Framework::TextFormatItem::FromTextId("name", titleId));
    }
    if (View::ShopLotPriceView* price = priceView.Get()) {
        price->SetShopLot(shopLot);
        price->UpdateState();
    }
}

}  // namespace Varko::Shop
