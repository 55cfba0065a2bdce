/*
 * Draws one shop lot as a row and reports presses of its buy button. Setting a different lot only
 * marks the state invalid; the redraw in OnUpdateState then pushes the lot into the badges, price
 * and pack views. Expose and Dispose bracket each use of a pooled row, so the button listener, the
 * lot and the subscribers last for one use only.
 */
#include "shop/offers/ConversionOfferLotView.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "shop/windows/ShopLotPriceView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::ConversionOffers {

// Leaves the lot, the bound button, the listener id and the subscribers at their defaults, so a
// copy starts unbound. The view references still name the source's objects until OnCloned maps
// them.
ConversionOfferLotView::ConversionOfferLotView(const ConversionOfferLotView& other)
    : StateComponent(other),
      itemOrBonusPackView(other.itemOrBonusPackView),
      buyButton(other.buyButton),
      priceView(other.priceView),
      mostPopularBadge(other.mostPopularBadge),
      bestValueBadge(other.bestValueBadge),
      percentMoreBadge(other.percentMoreBadge) {}

void ConversionOfferLotView::OnCloned(const Engine::CloneMap& map) {
    itemOrBonusPackView = map.Map(itemOrBonusPackView);
    buyButton = map.Map(buyButton);
    priceView = map.Map(priceView);
    mostPopularBadge = map.Map(mostPopularBadge);
    bestValueBadge = map.Map(bestValueBadge);
    percentMoreBadge = map.Map(percentMoreBadge);
}

void ConversionOfferLotView::SetShopLot(Shop::Catalog::ShopLotPtr value) {
    // Compares pointers, not contents: setting the same lot object again causes no redraw.
    if (value == shopLot) return;
    shopLot = std::move(value);
    InvalidateState();
}

std::int32_t ConversionOfferLotView::PercentMore() const {
    if (shopLot == nullptr) return 0;
    return shopLot->TagWhole("More");
}

void ConversionOfferLotView::OnBuyButton() { BuyProductEvent.Invoke(*this); }

void ConversionOfferLotView::OnExpose() {
    StateComponent::OnExpose();
    if (Engine::Button* button = buyButton.Get()) {
        // Remembered apart from the public buyButton, so that OnDispose removes the listener from
        // the very button that issued clickId, even if buyButton has been reassigned.
        boundButton = button;
        clickId = button->OnClick().AddListener([this] { OnBuyButton(); });
    }
}

void ConversionOfferLotView::OnDispose() {
    if (Engine::Button* button = boundButton.Get()) button->OnClick().RemoveListener(clickId);
    boundButton = nullptr;
    clickId = 0;
    shopLot = nullptr;
    BuyProductEvent.Clear();
    StateComponent::OnDispose();
}

void ConversionOfferLotView::OnUpdateState() {
    const Shop::Catalog::ShopLot* lot = shopLot.get();
    if (Engine::GameObject* badge = mostPopularBadge.Get()) badge->SetActive(lot != nullptr && lot->HasTag("Popular"));
    if (Engine::GameObject* badge = bestValueBadge.Get()) badge->SetActive(lot != nullptr && lot->HasTag("BestValue"));
    if (Engine::GameObject* badge = percentMoreBadge.Get()) {
        const std::int32_t percent = PercentMore();
        // Zero and negative values both hide the badge. A "More" of 25 shows it with the text item
        // set to 25.
        badge->SetActive(percent > 0);
        if (auto* text = badge->GetComponentInChildren<Framework::TextFormatEntity>(true)) {
            text->SetFormatItem(Framework::TextFormatItem::FromRawText("percent", std::to_string(percent)));
        }
    }
    if (Shop::View::ShopLotPriceView* price = priceView.Get()) {
        price->SetShopLotId(lot != nullptr ? lot->InternalId() : std::string());
        // Updating the nested view here brings it up to date in the same pass as the row.
        price->UpdateState();
    }
    if (Framework::Inventory::ItemOrBonusPackView* pack = itemOrBonusPackView.Get()) {
        pack->SetPack(lot != nullptr ? Framework::Inventory::ItemOrBonusPackView::MakePack(lot->ItemOrBonuses()) : nullptr);
        pack->UpdateState();
    }
}

}  // namespace Varko::ConversionOffers
