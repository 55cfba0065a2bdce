#pragma once
// The profile's VIP button: opens the VIP offer when buying VIP makes sense.

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
}

namespace Varko::Profiles::View {

/// Listens to its button's click while enabled. Main thread only.
class VipBuyButton final : public Framework::GameBehaviour {
public:
    VipBuyButton() = default;
    VipBuyButton(const VipBuyButton& other) : GameBehaviour(other), buyButton(other.buyButton) {}
    ENGINE_CLONEABLE(VipBuyButton)

    /// False during the tutorial, while the hint "hintHidePremium" is active or while VIP runs;
    /// otherwise whether the VIP lot exists.
    [[nodiscard]] bool CanBuyVip() const;
    /// Opens the VIP offer when `CanBuyVip`.
    void OnClick();

    void OnCloned(const Engine::CloneMap& map) override { buyButton = map.Map(buyButton); }

    Engine::Ref<Engine::Button> buyButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> listened;
    Engine::SubscriptionId clickId = 0;
};

}  // namespace Varko::Profiles::View
