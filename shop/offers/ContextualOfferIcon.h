#pragma once
// One contextual offer's HUD badge: its countdown, a bubble when little time is left, its window.

#include "shop/BadgeCountdown.h"

namespace Engine {
class Animator;
}

namespace Varko::ContextualOffers {

class ContextOfferAspect;

/// Plays the animator states "Show", "Hide" (whose end calls `DestroySelf`) and "Bubble"; without
/// an animator it plays nothing and a hidden badge stays in place.
class ContextualOfferIcon final : public Shop::BadgeCountdown {
public:
    ContextualOfferIcon();
    ContextualOfferIcon(const ContextualOfferIcon& other) : BadgeCountdown(other), animator(other.animator) {}
    ENGINE_CLONEABLE(ContextualOfferIcon)
    void OnCloned(const Engine::CloneMap& map) override;

    void Init(const ContextOfferAspect* offer);
    [[nodiscard]] const ContextOfferAspect* Aspect() const { return aspect; }
    void AnimateShow();
    void HideAndDestroy();
    /// Bound to the badge's button: opens the offer's window while the offer is valid.
    void OnClick();

    Engine::Ref<Engine::Animator> animator;

protected:
    void StartBubble() override;

private:
    void Play(const char* state);

    const ContextOfferAspect* aspect = nullptr;
};

}  // namespace Varko::ContextualOffers
