#pragma once
// A button that opens the shop window on a page.

#include "core/features/IShopWindows.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
}

namespace Varko::Shop {

/// While enabled, a click of the button on its object calls `ShowShopOrSelectPage(pageType)` of
/// the shop's window factory.
class ShopPopupActivator final : public Framework::GameBehaviour {
public:
    ShopPopupActivator() = default;
    ShopPopupActivator(const ShopPopupActivator& other) : GameBehaviour(other), pageType(other.pageType) {}
    ENGINE_CLONEABLE(ShopPopupActivator)

    Features::ShopPageType pageType = Features::ShopPageType::Energy;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> button;
    Engine::SubscriptionId clickId = 0;
};

}  // namespace Varko::Shop
