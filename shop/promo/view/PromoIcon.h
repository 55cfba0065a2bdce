#pragma once
// One promo's badge: its countdown, a bubbling look when little time is left, and its window.

#include "core/features/IPromoIcon.h"
#include "engine/scene/Object.h"
#include "shop/BadgeCountdown.h"

namespace Engine {
class Animator;
class Canvas;
}

namespace Varko::Promo {

class PromoAspect;

/// Animator: bools "Show" and "Bubble", trigger "Effect"; the hide animation ends by calling
/// `DestroySelf`. Bubbling starts once, when the countdown reaches `timeRestForBubble` seconds,
/// and stays on. The slot's jackpot effect finds it as a `Features::IPromoIcon` to flash it.
class PromoIcon final : public Shop::BadgeCountdown, public Features::IPromoIcon {
public:
    /// Registers the animation event its hide animation calls by name.
    PromoIcon();
    PromoIcon(const PromoIcon& other) : BadgeCountdown(other) {}
    ENGINE_CLONEABLE(PromoIcon)
    void OnCloned(const Engine::CloneMap& map) override { CloneCountdown(map); }

    void Init(const PromoAspect* promo);
    [[nodiscard]] const PromoAspect* Aspect() const { return aspect; }

    void AnimateShow();
    /// Forgets the promo and plays the hide animation (which ends in `DestroySelf`); a badge that
    /// was never shown by "Show" goes at once.
    void HideAndDestroy();
    /// Makes the badge flash (trigger "Effect").
    void Animate() override;
    /// Bound to the badge's button: opens the promo's window while the promo is valid.
    void OnClick();
    /// Lifts the badge above the pop-ups (sorting layer "PopUp") and counts it as an open pop-up.
    void MoveToFront() override;
    void MoveBack() override;

protected:
    void Awake() override;
    void StartBubble() override;

private:
    const PromoAspect* aspect = nullptr;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Varko::Promo
