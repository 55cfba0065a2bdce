#pragma once
// A small window with one page of card lots bought for game currency.

#include "engine/scene/Object.h"
#include "shop/windows/ShopWindowBase.h"
#include "widgets/KeyedEvent.h"

namespace Varko::Core {
class WindowBaseView;
}

namespace Varko::Shop {

class BaseLotView;
class BaseLotsView;

/// A buy starts `BuyInGame` on the shop service, then the window closes itself. HUD bars are
/// blocked while it is enabled. Nothing opens it yet.
class CardsShopPopup final : public ShopWindowBase {
public:
    CardsShopPopup() = default;
    CardsShopPopup(const CardsShopPopup& other) : ShopWindowBase(other), page(other.page), window(other.window) {}
    ENGINE_CLONEABLE(CardsShopPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    Framework::KeyedEvent<CardsShopPopup&> DestroyEvent;

    Engine::Ref<BaseLotsView> page;
    Engine::Ref<Core::WindowBaseView> window;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnDestroy() override;
    void OnUpdateState() override;

private:
    void OnBuy(BaseLotView& lotView);

    Engine::Ref<BaseLotsView> subscribedPage;
};

}  // namespace Varko::Shop
