#pragma once
// The common base of every view of one shop lot.

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "shop/catalog/ShopLot.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class Button;
class GameObject;
}

namespace Varko::Shop {

class ShopController;
namespace View {
class LotIconTemplateView;
class ShopLotPriceView;
}

/// Shows one lot's picture, badges ("Popular", "BestValue", "More", "Off") and price, follows
/// the shop's catalogue updates and reports its buy button through `BuyLotEvent`. While a change
/// animation runs the view is frozen: marks pile up and the redraw waits for the animation's end.
/// A frozen view unfreezes when it is disabled or disposed (returned to its list's pool), so a
/// lost end event cannot freeze a reused view.
class BaseLotView : public Util::Components::StateComponent {
public:
    BaseLotView() = default;
    BaseLotView(const BaseLotView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] ShopController* Shop() const { return shop; }
    /// Moves the catalogue-update subscription to the new service; marks invalid.
    void SetShop(ShopController* value);
    [[nodiscard]] const Catalog::ShopLotPtr& ShopLot() const { return shopLot; }
    void SetShopLot(Catalog::ShopLotPtr value);
    [[nodiscard]] bool Frozen() const { return fixItemState; }

    /// Raised by the buy button.
    Framework::KeyedEvent<BaseLotView&> BuyLotEvent;

    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<View::ShopLotPriceView> priceView;
    Engine::Ref<Engine::GameObject> mostPopularBadge;
    Engine::Ref<Engine::GameObject> bestValueBadge;
    Engine::Ref<Engine::GameObject> percentMoreBadge;
    Engine::Ref<Engine::GameObject> offBadge;
    Engine::Ref<View::LotIconTemplateView> lotIconView;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void Update() override;
    void OnDisable() override;
    void OnUpdateState() override;
    virtual void UpdateLotIcon();
    virtual void UpdateBadges();
    virtual void UpdatePrice();
    /// The icon id of the lot (its tag "Icon").
    [[nodiscard]] virtual std::string IconId() const;
    /// Drops a change animation's freeze (and stops it).
    virtual void Unfreeze();

    ShopController* shop = nullptr;
    Catalog::ShopLotPtr shopLot;
    bool fixItemState = false;

private:
    Engine::Ref<Engine::Button> clickedButton;
    Engine::SubscriptionId clickId = 0;
};

}  // namespace Varko::Shop
