#pragma once
// What the small shop windows (the special shop and the cards shop) share: the shop service they
// sell through, a redraw on every catalogue update, and the HUD bars blocked while they show.

#include "assets/views/components/StateComponent.h"

namespace Varko::Shop {

class ShopController;

class ShopWindowBase : public Util::Components::StateComponent {
public:
    [[nodiscard]] ShopController* Shop() const { return shop; }
    /// Moves the catalogue-update subscription to `value` and marks the window for a redraw.
    void SetShop(ShopController* value);

protected:
    ShopWindowBase() = default;
    // The shop is set on every instance by its factory, never copied with the template.
    ShopWindowBase(const ShopWindowBase& other) : StateComponent(other) {}

    /// The state is redrawn, then `OnWindowEnabled`, then the HUD bars are blocked.
    void OnEnable() final;
    void OnDisable() final;
    /// What a window does on enable between its redraw and the bar block.
    virtual void OnWindowEnabled() {}

private:
    ShopController* shop = nullptr;
};

}  // namespace Varko::Shop
