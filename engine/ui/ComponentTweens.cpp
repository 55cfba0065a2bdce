/*
 * Builds tweens that animate one property of a component. Each public factory hands Bind a
 * component, an end value, a duration and a getter and setter pair; Bind wraps the pair in a Ref
 * to the component and passes it to Tween::To. The values therefore go through the component's own
 * accessors, with whatever clamping or overriding these do. Nothing is kept here: the returned
 * tween holds all the state.
 */
#include "engine/ui/ComponentTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
namespace {

/// A tween of one value of `target`, read and written through the accessors while it lives.
template <typename T, typename Value, typename Get, typename Set>
std::shared_ptr<Tweener> Bind(T& target, Value end, float seconds, Get get, Set set) {
    // The lambdas outlive this call, so they capture a Ref by value; capturing `target` itself
    // would leave them a dangling reference once the component is destroyed.
    Ref<T> ref(&target);
    // With the component gone there is nothing to read, so the getter yields a value-initialised
    // Value instead of dereferencing null.
    auto tween = Tween::To([ref, get]() { return ref ? get(*ref.Get()) : Value{}; },
                           [ref, set](Value value) {
                               if (T* t = ref.Get()) set(*t, value);
                           },
                           end, seconds);
    // Gives the tween its own test of whether the component still exists, apart from the null
    // checks inside the accessors.
    tween->SetTargetAlive([ref] { return static_cast<bool>(ref); });
    return tween;
}

}  // namespace

std::shared_ptr<Tweener> ComponentTweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    return Bind(group, alpha, seconds, [](CanvasGroup& g) { return g.Alpha(); },
                [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

std::shared_ptr<Tweener> ComponentTweens::Fade(Graphic& graphic, float alpha, float seconds) {
    return Bind(graphic, alpha, seconds, [](Graphic& g) { return g.GetColor().a; },
                [](Graphic& g, float v) {
                    // The colour is read anew at each write and only its alpha replaced: (1, 0.5,
                    // 0, 1) with v = 0.25 becomes (1, 0.5, 0, 0.25). A tint changed during the
                    // fade thus survives, but a simultaneous ColorTo also writes alpha and would
                    // compete with it.
                    Color c = g.GetColor();
                    c.a = v;
                    g.SetColor(c);
                });
}

std::shared_ptr<Tweener> ComponentTweens::ColorTo(Graphic& graphic, Color color, float seconds) {
    return Bind(graphic, color, seconds, [](Graphic& g) { return g.GetColor(); },
                [](Graphic& g, Color v) { g.SetColor(v); });
}

std::shared_ptr<Tweener> ComponentTweens::Fade(SpriteRenderer& sprite, float alpha, float seconds) {
    return Bind(sprite, alpha, seconds, [](SpriteRenderer& s) { return s.GetColor().a; },
                [](SpriteRenderer& s, float v) {
                    Color c = s.GetColor();
                    c.a = v;
                    s.SetColor(c);
                });
}

std::shared_ptr<Tweener> ComponentTweens::ColorTo(SpriteRenderer& sprite, Color color, float seconds) {
    return Bind(sprite, color, seconds, [](SpriteRenderer& s) { return s.GetColor(); },
                [](SpriteRenderer& s, Color v) { s.SetColor(v); });
}

// SetFillAmount clamps each written value, so 1.1 is stored as 1, and it ignores NaN.
std::shared_ptr<Tweener> ComponentTweens::FillAmount(Image& image, float amount, float seconds) {
    return Bind(image, amount, seconds, [](Image& i) { return i.FillAmount(); },
                [](Image& i, float v) { i.SetFillAmount(v); });
}

// A layout group writes the anchored position of the children it places, so its next pass
// overrides this tween on such a child.
std::shared_ptr<Tweener> ComponentTweens::AnchorPos(RectTransform& rect, Vector2 position, float seconds) {
    return Bind(rect, position, seconds, [](RectTransform& r) { return r.AnchoredPosition(); },
                [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

std::shared_ptr<Tweener> ComponentTweens::SizeDelta(RectTransform& rect, Vector2 size, float seconds) {
    return Bind(rect, size, seconds, [](RectTransform& r) { return r.SizeDelta(); },
                [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

std::shared_ptr<Tweener> ComponentTweens::VerticalNormalizedPos(ScrollRect& scroll, float position, float seconds) {
    return Bind(scroll, position, seconds, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
                [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); });
}

std::shared_ptr<Tweener> ComponentTweens::HorizontalNormalizedPos(ScrollRect& scroll, float position, float seconds) {
    return Bind(scroll, position, seconds, [](ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
                [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); });
}

std::shared_ptr<Tweener> ComponentTweens::Volume(AudioSource& source, float volume, float seconds) {
    return Bind(source, volume, seconds, [](AudioSource& s) { return s.Volume(); },
                [](AudioSource& s, float v) { s.SetVolume(v); });
}

}  // namespace Engine
