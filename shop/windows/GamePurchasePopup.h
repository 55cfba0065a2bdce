#pragma once
// The confirmation of an in-game purchase: the lot's content, its price, a title, yes or no.

#include <string>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "shop/catalog/ShopLot.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class Button;
}
namespace Varko::Core {
class WindowBaseView;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Shop {

class DetailLotView;
class ShopController;
namespace View {
class ShopLotPriceView;
}

/// `OnBuy` (the buy button) confirms when a player and a lot are set and the lot is not in
/// cooldown, then closes the window; the buy button shows only outside the cooldown. When the
/// window is destroyed `DeactivateEvent(window, result)` fires once, true only after `OnBuy`.
class GamePurchasePopup final : public Util::Components::StateComponent {
public:
    GamePurchasePopup() = default;
    GamePurchasePopup(const GamePurchasePopup& other);
    ENGINE_CLONEABLE(GamePurchasePopup)
    void OnCloned(const Engine::CloneMap& map) override;

    void SetShopLot(Catalog::ShopLotPtr value);
    [[nodiscard]] const Catalog::ShopLotPtr& ShopLot() const { return shopLot; }
    void SetLotFactor(double value);
    void SetTitleId(std::string value);
    void SetPlayer(Features::IPlayerData* value);
    void SetShop(ShopController* value);
    [[nodiscard]] bool Result() const { return result; }
    [[nodiscard]] bool IsCooldown() const;
    void OnBuy();

    Framework::KeyedEvent<GamePurchasePopup&, bool> DeactivateEvent;

    Engine::Ref<Framework::TextFormatEntity> titleTextFormat;
    Engine::Ref<DetailLotView> detailLotView;
    Engine::Ref<Core::WindowBaseView> window;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<View::ShopLotPriceView> priceView;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnDestroy() override;
    void OnUpdateState() override;

private:
    Catalog::ShopLotPtr shopLot;
    double lotFactor = 1.0;
    std::string titleId;
    bool result = false;
    ShopController* shop = nullptr;
    Features::IPlayerData* player = nullptr;
    Engine::Ref<Engine::Button> clickedButton;
    Engine::SubscriptionId clickId = 0;
};

}  // namespace Varko::Shop
