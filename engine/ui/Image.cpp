/*
 * Holds the image setters that guard their input, and the sizing that follows the sprite shown,
 * where an override wins over the image's own.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneAccess.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
    // NaN would pass through std::clamp unchanged, so the old amount is kept.
    if (std::isnan(amount)) return;
    m_fillAmount = std::clamp(amount, 0.0F, 1.0F);
}

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    SceneAccess::MarkLayoutDirty(*this);
}

void Image::SetOverrideSprite(SpritePtr sprite) {
    if (sprite == m_overrideSprite) return;
    m_overrideSprite = std::move(sprite);
    SceneAccess::MarkLayoutDirty(*this);
}

Vector2 Image::PreferredSize() const {
    const SpritePtr& sprite = OverrideSprite();
    return sprite ? Vector2{sprite->width, sprite->height} : Vector2{};
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !OverrideSprite()) return;
    const Vector2 size = PreferredSize();
    // Anchors must coincide first: only then is the size delta the full size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(size);
}

}  // namespace Engine
