/*
 * Shows a lot's sprite from a map keyed by icon id, redrawing at the update after the id changes.
 */
#include "shop/windows/LotIconView.h"

#include "engine/ui/Image.h"

namespace Varko::Shop::View {

void LotIconView::SetIconId(const std::string& value) {
    if (value == iconId) return;
    iconId = value;
    invalidState = true;
}

void LotIconView::UpdateState() {
    if (!invalidState) return;
    invalidState = false;
    Engine::Image* image = iconImage.Get();
    if (image == nullptr) return;
    // An id that is missing and an id mapped to a null sprite end alike: the image is disabled and
    // its old sprite dropped. The native size comes from the current sprite, so it is applied
    // after `SetSprite`.
    const auto it = productSprites.find(iconId);
    const Engine::SpritePtr sprite = it != productSprites.end() ? it->second : nullptr;
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(sprite);
    if (sprite != nullptr) image->SetNativeSize();
}

}  // namespace Varko::Shop::View
