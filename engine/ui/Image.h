#pragma once
// UI image: a sprite with a tint, optionally filled only in part (progress bars, radial timers).

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    ENGINE_CLONEABLE(Image)

    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    [[nodiscard]] const SpritePtr& GetSprite() const { return m_sprite; }
    /// A sprite is the image's preferred size in a layout: a new one marks the layout dirty.
    void SetSprite(SpritePtr sprite);
    /// Shows this sprite while the image has none (as a swapped state does).
    [[nodiscard]] const SpritePtr& OverrideSprite() const { return m_overrideSprite ? m_overrideSprite : m_sprite; }
    void SetOverrideSprite(SpritePtr sprite);

    [[nodiscard]] Type GetType() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    [[nodiscard]] FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    [[nodiscard]] int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    [[nodiscard]] bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool value) { m_fillClockwise = value; }
    /// 0..1 (clamped); only a filled image shows part of its sprite.
    [[nodiscard]] float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value) { m_preserveAspect = value; }

    /// The sprite's size in pixels, (0, 0) without one.
    [[nodiscard]] Vector2 PreferredSize() const;
    /// Sizes the rectangle to the sprite's pixels (nothing without a sprite or rectangle).
    void SetNativeSize();

private:
    SpritePtr m_sprite;
    SpritePtr m_overrideSprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1.0F;
    bool m_preserveAspect = false;
};

}  // namespace Engine
