/*
 * Keeps a lot view tied to the live catalogue by the lot's id. An id change or a catalogue update
 * drops the cached lot and marks the view; the next `ShopLot` call looks it up again, and both
 * price checks go through that call. The subscription starts when the component is exposed and
 * ends on disposal, with the view itself as its key.
 */
#include "shop/windows/ShopLotViewBase.h"

#include "shop/IShopViewContext.h"
#include "shop/catalog/ShopController.h"

namespace Varko::Shop::View {

ShopController* ShopLotViewBase::ShopOrNull() { return InstalledShopOrNull(); }

// A copy starts without a cached lot and subscribes on its own creation.
ShopLotViewBase::ShopLotViewBase(const ShopLotViewBase& other)
    : StateComponent(other), priceMode(other.priceMode), shopLotId(other.shopLotId) {}

void ShopLotViewBase::SetPriceMode(ShopLotPriceMode value) {
    if (value == priceMode) return;
    priceMode = value;
    InvalidateState();
}

void ShopLotViewBase::SetShopLotId(std::string_view value) {
    if (value == shopLotId) return;
    shopLotId = std::string(value);
    shopLot = nullptr;
    InvalidateState();
}

Catalog::ShopLotPtr ShopLotViewBase::ShopLot() {
    // A failed lookup is not remembered: a null cache fails this test, so each read asks the
    // catalogue until the lot appears.
    if (shopLot && shopLot->InternalId() == shopLotId) return shopLot;
    ShopController* shop = ShopOrNull();
    shopLot = shop != nullptr ? shop->Catalog().GetLotOrNull(shopLotId) : nullptr;
    return shopLot;
}

void ShopLotViewBase::SetShopLot(Catalog::ShopLotPtr value) {
    if (value == ShopLot()) return;
    shopLotId = value ? value->InternalId() : std::string();
    shopLot = std::move(value);
    InvalidateState();
}

bool ShopLotViewBase::InAppPrice() {
    const Catalog::ShopLotPtr lot = ShopLot();
    if (!lot) return false;
    // For a lot with both price kinds, `PreferInApp` gives true here and false in `InGamePrice`,
    // and `PreferInGame` the reverse, so no mode shows two prices.
    switch (priceMode) {
        case ShopLotPriceMode::InApp:
        case ShopLotPriceMode::PreferInApp: return lot->InApp();
        case ShopLotPriceMode::PreferInGame: return lot->InApp() && !lot->InGame();
        case ShopLotPriceMode::None:
        case ShopLotPriceMode::InGame: return false;
    }
    return false;
}

bool ShopLotViewBase::InGamePrice() {
    const Catalog::ShopLotPtr lot = ShopLot();
    if (!lot) return false;
    switch (priceMode) {
        case ShopLotPriceMode::InGame:
        case ShopLotPriceMode::PreferInGame: return lot->InGame();
        case ShopLotPriceMode::PreferInApp: return lot->InGame() && !lot->InApp();
        case ShopLotPriceMode::None:
        case ShopLotPriceMode::InApp: return false;
    }
    return false;
}

void ShopLotViewBase::OnCatalogUpdated() {
    shopLot = nullptr;
    InvalidateState();
}

void ShopLotViewBase::OnEnable() {
    InvalidateState();
    StateComponent::OnEnable();
}

void ShopLotViewBase::OnExpose() {
    StateComponent::OnExpose();
    subscribedShop = ShopOrNull();
    if (subscribedShop != nullptr) subscribedShop->SubscribeCatalogUpdate(this, [this] { OnCatalogUpdated(); });
}

void ShopLotViewBase::OnDispose() {
    StateComponent::OnDispose();
    // The stored pointer is only compared, not followed, unless that shop is still the installed
    // one; a replaced shop may no longer exist.
    if (subscribedShop != nullptr && subscribedShop == ShopOrNull()) subscribedShop->UnsubscribeCatalogUpdate(this);
    subscribedShop = nullptr;
}

}  // namespace Varko::Shop::View
