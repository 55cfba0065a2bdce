#pragma once
// A promo's window: its value, its multiplier, its countdown and the way to the prize wheel.

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/promo/view/PromoEvents.h"

namespace Varko::Core {
class PopUpFactory;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Promo {

class PromoAspect;

/// Closes itself at once (no hide animation) when its promo is removed, or when it is enabled
/// with a promo that is no longer valid.
class PromoPopup final : public Core::WindowBaseView {
public:
    PromoPopup() = default;
    PromoPopup(const PromoPopup& other) : WindowBaseView(other), desc(other.desc), timer(other.timer) {}
    ENGINE_CLONEABLE(PromoPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Logs "[PopUpFactory] [ShowPromoPopup]", makes the style bundle's "PromoPopup" template and
    /// sets it up. Through the factory's offer path: a style with no window (or a set-up that
    /// throws) logs the error "[PopupFactory] [ShowPromoPopup] <exception>", leaves nothing on
    /// screen and answers null.
    static PromoPopup* Show(Core::PopUpFactory& factory, const PromoAspect& aspect);

    void Init(const PromoAspect& promo);
    [[nodiscard]] const PromoAspect* Aspect() const { return aspect; }
    /// Bound to the window's button: opens the prize wheel (when the game has one) and closes.
    void ShowVarkoWheel();

    /// Placeholders "value" and "multiplier".
    Engine::Ref<Framework::TextFormatEntity> desc;
    /// Placeholder "timer".
    Engine::Ref<Framework::TextFormatEntity> timer;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const PromoAspect* aspect = nullptr;
    PromoEvents events;
};

}  // namespace Varko::Promo
