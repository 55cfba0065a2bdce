#pragma once
// One lot of a conversion offer's window: badges, contents, price and its buy button.

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "shop/catalog/ShopLot.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class Button;
class GameObject;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}
namespace Varko::Shop::View {
class ShopLotPriceView;
}

namespace Varko::ConversionOffers {

/// "Popular" lights `mostPopularBadge`, "BestValue" `bestValueBadge`; the integer part of the tag
/// number "More" shows on `percentMoreBadge` (hidden at 0) as the item "percent". Every view
/// reference is optional. The buy button raises `BuyProductEvent` with the row. Pooled by its
/// window: `Expose` binds the button, `Dispose` unbinds it and forgets the lot and the
/// subscribers.
class ConversionOfferLotView final : public Util::Components::StateComponent {
public:
    ConversionOfferLotView() = default;
    ConversionOfferLotView(const ConversionOfferLotView& other);
    ENGINE_CLONEABLE(ConversionOfferLotView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const Shop::Catalog::ShopLotPtr& ShopLot() const { return shopLot; }
    /// Another lot marks the row for redraw.
    void SetShopLot(Shop::Catalog::ShopLotPtr value);
    /// The percent the "More" badge shows: the tag number's integer part, 0 without a lot.
    [[nodiscard]] std::int32_t PercentMore() const;

    void OnBuyButton();

    Framework::KeyedEvent<ConversionOfferLotView&> BuyProductEvent;

    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> itemOrBonusPackView;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Shop::View::ShopLotPriceView> priceView;
    Engine::Ref<Engine::GameObject> mostPopularBadge;
    Engine::Ref<Engine::GameObject> bestValueBadge;
    Engine::Ref<Engine::GameObject> percentMoreBadge;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    Shop::Catalog::ShopLotPtr shopLot;
    Engine::Ref<Engine::Button> boundButton;
    Engine::SubscriptionId clickId = 0;
};

}  // namespace Varko::ConversionOffers
