#pragma once
// The short VIP buy window: price, length in days, and a buy button that keeps it open.

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class TextLabel;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bonuses {

/// Without a VIP lot it logs an error and, when it has a price label, removes itself. The HUD
/// bars are blocked while it is enabled. Main thread only.
class VipWindowBuy final : public Core::WindowBaseView {
public:
    VipWindowBuy() = default;
    VipWindowBuy(const VipWindowBuy& other);
    ENGINE_CLONEABLE(VipWindowBuy)

    /// Bound to a button: starts the lot's store purchase when a lot exists.
    void BuyClick();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::TextLabel> priceLabel;
    Engine::Ref<Framework::TextFormatEntity> totalTimeLabel;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Varko::Bonuses
