#pragma once
// The price widget of one lot that every selling window embeds.

#include "engine/scene/Object.h"
#include "shop/windows/ShopLotViewBase.h"

namespace Engine {
class GameObject;
class TextLabel;
}
namespace Varko::Framework::Inventory {
class ItemUnitView;
}

namespace Varko::Shop::View {

/// Shows the lot's store price or its game-currency price (by the price mode), each with the
/// old price of the lot named by its tag "OldPrice" when that lot has the same price kind. Every
/// part is optional; a part that does not show is deactivated and its text emptied.
class ShopLotPriceView final : public ShopLotViewBase {
public:
    ENGINE_CLONEABLE(ShopLotPriceView)
    ShopLotPriceView() = default;
    ShopLotPriceView(const ShopLotPriceView&) = default;
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> inAppObject;
    Engine::Ref<Engine::TextLabel> inAppPriceText;
    Engine::Ref<Engine::TextLabel> prevInAppPriceText;
    Engine::Ref<Engine::GameObject> inGameRoot;
    Engine::Ref<Framework::Inventory::ItemUnitView> inGamePriceView;
    Engine::Ref<Engine::TextLabel> prevInGamePriceText;

protected:
    void OnUpdateState() override;
};

}  // namespace Varko::Shop::View
