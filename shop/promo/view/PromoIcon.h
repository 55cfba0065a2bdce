#pragma once
// One promo's badge: its countdown, a bubbling look when little time is left, and its window.

#include <cstdint>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class Canvas;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Promo {

class PromoAspect;

/// Animator: bools "Show" and "Bubble", trigger "Effect"; the hide animation ends by calling
/// `DestroySelf`. Bubbling starts once, when the countdown reaches `timeRestForBubble` seconds,
/// and stays on. The badge keeps its promo's countdown name, so a badge whose promo went away
/// (and is hiding) never reads the gone item.
class PromoIcon final : public Framework::GameBehaviour {
public:
    /// Registers the animation event its hide animation calls by name.
    PromoIcon();
    PromoIcon(const PromoIcon& other);
    ENGINE_CLONEABLE(PromoIcon)
    void OnCloned(const Engine::CloneMap& map) override;

    void Init(const PromoAspect* promo);
    [[nodiscard]] const PromoAspect* Aspect() const { return aspect; }
    [[nodiscard]] bool IsBubbling() const { return isBubblingOn; }

    void AnimateShow();
    /// Forgets the promo and plays the hide animation (which ends in `DestroySelf`); a badge that
    /// was never shown by "Show" goes at once.
    void HideAndDestroy();
    void DestroySelf();
    /// Makes the badge flash (trigger "Effect").
    void Animate();
    /// Bound to the badge's button: opens the promo's window while the promo is valid.
    void OnClick();
    /// Lifts the badge above the pop-ups (sorting layer "PopUp") and counts it as an open pop-up.
    void MoveToFront();
    void MoveBack();

    /// Seconds left at which the badge starts bubbling.
    std::int64_t timeRestForBubble = 0;
    Engine::Ref<Framework::TextFormatEntity> timer;

protected:
    void Awake() override;
    void Update() override;

private:
    const PromoAspect* aspect = nullptr;
    std::string timerId;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Canvas> canvas;
    std::int64_t prevRestTime = 0;
    bool isBubblingOn = false;
};

}  // namespace Varko::Promo
