#pragma once
// A small window with one page of card lots bought for game currency.

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "widgets/KeyedEvent.h"

namespace Varko::Core {
class WindowBaseView;
}

namespace Varko::Shop {

class BaseLotView;
class BaseLotsView;
class ShopController;

/// A buy starts `BuyInGame` on the shop service, then the window closes itself. HUD bars are
/// blocked while it is enabled. Nothing opens it yet.
class CardsShopPopup final : public Util::Components::StateComponent {
public:
    CardsShopPopup() = default;
    CardsShopPopup(const CardsShopPopup& other) : StateComponent(other), page(other.page), window(other.window) {}
    ENGINE_CLONEABLE(CardsShopPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] ShopController* Shop() const { return shop; }
    void SetShop(ShopController* value);

    Framework::KeyedEvent<CardsShopPopup&> DestroyEvent;

    Engine::Ref<BaseLotsView> page;
    Engine::Ref<Core::WindowBaseView> window;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateState() override;

private:
    void OnBuy(BaseLotView& lotView);

    ShopController* shop = nullptr;
    Engine::Ref<BaseLotsView> subscribedPage;
};

}  // namespace Varko::Shop
