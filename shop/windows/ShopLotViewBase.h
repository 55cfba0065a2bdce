#pragma once
// What the lot price widget and the buy-button activator share: the lot, the price mode, the
// decision which price shows, and the redraw after every catalogue update.

#include <string>
#include <string_view>

#include "assets/views/components/StateComponent.h"
#include "shop/catalog/ShopLot.h"
#include "shop/catalog/ShopLotPriceMode.h"

namespace Varko::Shop {
class ShopController;
}

namespace Varko::Shop::View {

/// A view of one lot of the current shop catalogue, named by its internal id. The lot object is
/// looked up at most once per catalogue version and cached while its id is the view's; every
/// setter that changes something, every catalogue update and every enable marks the view for one
/// redraw in its update. Main thread only.
class ShopLotViewBase : public Util::Components::StateComponent {
public:
    /// The shop the views read: the shop's view context's (`InstalledShopOrNull`; none: no lot is
    /// ever found).
    [[nodiscard]] static ShopController* ShopOrNull();

    [[nodiscard]] ShopLotPriceMode PriceMode() const { return priceMode; }
    void SetPriceMode(ShopLotPriceMode value);
    [[nodiscard]] const std::string& ShopLotId() const { return shopLotId; }
    /// A different id drops the cached lot.
    void SetShopLotId(std::string_view value);
    /// The cached lot while its id is the view's, else the catalogue's lot of that id (cached).
    [[nodiscard]] Catalog::ShopLotPtr ShopLot();
    /// Stores the lot and takes its id (empty for none); the lot already shown changes nothing.
    void SetShopLot(Catalog::ShopLotPtr value);

    /// Which prices show, by the mode and the lot's price kinds (none without a lot).
    [[nodiscard]] bool InAppPrice();
    [[nodiscard]] bool InGamePrice();
    [[nodiscard]] bool HasSomePrice() { return InAppPrice() || InGamePrice(); }

    /// The catalogue changed: the lot is looked up again at the next read.
    void OnCatalogUpdated();

    ShopLotPriceMode priceMode = ShopLotPriceMode::None;
    std::string shopLotId;

protected:
    ShopLotViewBase() = default;
    ShopLotViewBase(const ShopLotViewBase& other);

    void OnEnable() override;
    void OnExpose() override;
    void OnDispose() override;

private:
    Catalog::ShopLotPtr shopLot;
    /// The shop subscribed to, so the unsubscription reaches the same one.
    ShopController* subscribedShop = nullptr;
};

}  // namespace Varko::Shop::View
