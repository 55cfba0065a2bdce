#pragma once
// Tweens of the presentation components' values (alpha, colour, fill, positions, scroll, volume).
// Each tween dies quietly with its component.

#include <memory>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class SpriteRenderer;

/// Factories on the default tween manager, like `Tween::To`; the result can be eased, delayed and
/// put into sequences as usual.
class ComponentTweens final {
public:
    static std::shared_ptr<Tweener> Fade(CanvasGroup& group, float alpha, float seconds);
    static std::shared_ptr<Tweener> Fade(Graphic& graphic, float alpha, float seconds);
    static std::shared_ptr<Tweener> ColorTo(Graphic& graphic, Color color, float seconds);
    static std::shared_ptr<Tweener> Fade(SpriteRenderer& sprite, float alpha, float seconds);
    static std::shared_ptr<Tweener> ColorTo(SpriteRenderer& sprite, Color color, float seconds);
    static std::shared_ptr<Tweener> FillAmount(Image& image, float amount, float seconds);
    static std::shared_ptr<Tweener> AnchorPos(RectTransform& rect, Vector2 position, float seconds);
    static std::shared_ptr<Tweener> SizeDelta(RectTransform& rect, Vector2 size, float seconds);
    static std::shared_ptr<Tweener> VerticalNormalizedPos(ScrollRect& scroll, float position, float seconds);
    static std::shared_ptr<Tweener> HorizontalNormalizedPos(ScrollRect& scroll, float position, float seconds);
    static std::shared_ptr<Tweener> Volume(AudioSource& source, float volume, float seconds);
};

}  // namespace Engine
