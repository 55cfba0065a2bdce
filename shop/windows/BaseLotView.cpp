/*
 * Draws one shop lot and passes on clicks of its buy button. Setting the shop or lot, or a
 * catalogue update, marks the state invalid, and `Update` lets the base bring it up to date unless
 * a change animation has frozen the view. A redraw runs icon, badges and price through virtual
 * steps that subclasses can replace. `OnExpose` adds the button listener, and `OnDispose` removes
 * it and drops the shop and lot for reuse.
 */
#include "shop/windows/BaseLotView.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/LotIconTemplateView.h"
#include "shop/windows/ShopLotPriceView.h"

namespace Varko::Shop {

namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

/// Shows the badge when the tag's number, truncated, is above 0, with that percent.
void PercentBadge(Engine::GameObject* badge, const Catalog::ShopLot* lot, const char* tag) {
    if (badge == nullptr) return;
    // No lot counts as 0 and hides the badge. A tag of 12.7 shows 12, while 0.9 becomes 0 and
    // hides it too.
    const std::int32_t percent = lot != nullptr ? lot->TagWhole(tag) : 0;
    badge->SetActive(percent > 0);
    if (percent <= 0) return;
    if (auto* label = badge->GetComponentInChildren<Framework::TextFormatEntity>(true)) {
        label->SetFormatItem(Framework::TextFormatItem::FromRawText("percent", std::to_string(percent)));
    }
}

}  // namespace

// Copies just the references to parts. Shop, lot, freeze flag and click listener keep their
// defaults, since the subscriptions belong to the source object and are tied to its `this`.
BaseLotView::BaseLotView(const BaseLotView& other)
    : StateComponent(other),
      buyButton(other.buyButton),
      priceView(other.priceView),
      mostPopularBadge(other.mostPopularBadge),
      bestValueBadge(other.bestValueBadge),
      percentMoreBadge(other.percentMoreBadge),
      offBadge(other.offBadge),
      lotIconView(other.lotIconView) {}

void BaseLotView::OnCloned(const Engine::CloneMap& map) {
    // Without the mapping a clone would redraw, and listen to, the parts of the object it was
    // copied from.
    buyButton = map.Map(buyButton);
    priceView = map.Map(priceView);
    mostPopularBadge = map.Map(mostPopularBadge);
    bestValueBadge = map.Map(bestValueBadge);
    percentMoreBadge = map.Map(percentMoreBadge);
    offBadge = map.Map(offBadge);
    lotIconView = map.Map(lotIconView);
}

void BaseLotView::SetShop(ShopController* value) {
    if (value != shop) {
        // The old service must be released before the pointer is overwritten, because its callback
        // captures `this`. Setting the same service again keeps the subscription and merely marks
        // the view.
        if (shop != nullptr) shop->UnsubscribeCatalogUpdate(this);
        shop = value;
        if (shop != nullptr) shop->SubscribeCatalogUpdate(this, [this] { InvalidateState(); });
    }
    InvalidateState();
}

void BaseLotView::SetShopLot(Catalog::ShopLotPtr value) {
    // Compares pointers, not contents: handing over the same lot object does not mark the view,
    // even if its data has changed.
    if (value == shopLot) return;
    shopLot = std::move(value);
    InvalidateState();
}

void BaseLotView::OnExpose() {
    StateComponent::OnExpose();
    if (Engine::Button* button = buyButton.Get()) {
        // Remembers which button got the listener, because `buyButton` is public and could refer
        // to another one by the time of `OnDispose`.
        clickedButton = button;
        clickId = button->OnClick().AddListener([this] { BuyLotEvent.Invoke(*this); });
    }
}

void BaseLotView::OnDispose() {
    if (Engine::Button* button = clickedButton.Get()) button->OnClick().RemoveListener(clickId);
    clickedButton = nullptr;
    Unfreeze();
    // Ends the catalogue subscription, so no callback reaches the disposed view.
    SetShop(nullptr);
    shopLot = nullptr;
    StateComponent::OnDispose();
}

void BaseLotView::Update() {
    // A mark set while frozen is not acted on here; it waits until `fixItemState` is false again.
    if (!fixItemState) UpdateState();
}

void BaseLotView::OnDisable() {
    StateComponent::OnDisable();
    Unfreeze();
}

void BaseLotView::Unfreeze() {
    // A view that is not frozen gets no extra mark, so disabling it does not in itself cause a
    // redraw.
    if (!fixItemState) return;
    fixItemState = false;
    InvalidateState();
}

void BaseLotView::OnUpdateState() {
    UpdateLotIcon();
    UpdateBadges();
    UpdatePrice();
}

std::string BaseLotView::IconId() const { return shopLot ? shopLot->TagValue("Icon") : std::string(); }

void BaseLotView::UpdateLotIcon() {
    View::LotIconTemplateView* icon = lotIconView.Get();
    if (icon == nullptr) return;
    icon->SetIconId(IconId());
    // Updates the icon within this redraw instead of leaving it to the icon's own next update.
    icon->UpdateState();
}

void BaseLotView::UpdateBadges() {
    const Catalog::ShopLot* lot = shopLot.get();
    // With no lot, both tag badges are hidden, so a reused view shows nothing of its last lot.
    SetActive(mostPopularBadge.Get(), lot != nullptr && lot->HasTag("Popular"));
    SetActive(bestValueBadge.Get(), lot != nullptr && lot->HasTag("BestValue"));
    PercentBadge(percentMoreBadge.Get(), lot, "More");
    PercentBadge(offBadge.Get(), lot, "Off");
}

void BaseLotView::UpdatePrice() {
    View::ShopLotPriceView* price = priceView.Get();
    if (price == nullptr) return;
    // The lot is passed on even when null, so the price view does not keep the previous one.
    price->SetShopLot(shopLot);
    price->UpdateState();
}

}  // namespace Varko::Shop
