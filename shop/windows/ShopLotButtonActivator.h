#pragma once
// The buy button of a lot, shown exactly when the lot's price widget would show a price.

#include "engine/scene/Object.h"
#include "shop/windows/ShopLotViewBase.h"

namespace Engine {
class GameObject;
}

namespace Varko::Shop::View {

class ShopLotButtonActivator final : public ShopLotViewBase {
public:
    ENGINE_CLONEABLE(ShopLotButtonActivator)
    ShopLotButtonActivator() = default;
    ShopLotButtonActivator(const ShopLotButtonActivator&) = default;
    void OnCloned(const Engine::CloneMap& map) override { buttonObject = map.Map(buttonObject); }

    Engine::Ref<Engine::GameObject> buttonObject;

protected:
    void OnUpdateState() override;
};

}  // namespace Varko::Shop::View
