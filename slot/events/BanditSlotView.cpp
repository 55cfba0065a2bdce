/*
 * Paints one reel symbol and its count into an image and a label. The symbol's name is the key
 * into `container`; a missing image or label is logged and the call does nothing more.
 */
#include "slot/events/BanditSlotView.h"

#include <string>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Bandit {

void BanditSlotView::Awake() {
    // A reference set in the template wins; only an empty one falls back to the object's own
    // image.
    if (image.Get() == nullptr) image = GetGameObject().GetComponent<Engine::Image>();
}

void BanditSlotView::SetImageId(BrisenKovald::Enums::BanditSlot slotType) {
    // The bar may be painted while still hidden, before its first `Awake`.
    if (image.Get() == nullptr) image = GetGameObject().GetComponent<Engine::Image>();
    Engine::Image* shown = image.Get();
    if (shown == nullptr) {
        Engine::Log::Error("[BanditSlotView] no image found or setted");
        return;
    }
    shown->SetSprite(GetSpriteOrNull(slotType));
}

Engine::SpritePtr BanditSlotView::GetSpriteOrNull(BrisenKovald::Enums::BanditSlot slotType) const {
    const std::string name = BrisenKovald::Enums::ToString(slotType);
    // An entry that holds a null sprite is treated like a missing one.
    if (const auto found = container.find(name); found != container.end() && found->second) return found->second;
    Engine::Log::Error("No sprite in dictionary for " + name + " ");
    // Despite its name, the method hands back a placeholder here, so the symbol stays visible.
    return Engine::Sprite::Create("White", 4, 4);
}

void BanditSlotView::SetCount(std::int64_t count) {
    Engine::TextLabel* label = text.Get();
    if (label == nullptr) {
        Engine::Log::Error("[BanditSlotView] no text found or setted");
        return;
    }
    label->SetText(std::to_string(count));
}

// Only the object references need mapping; the sprites in `container` are shared with the source.
void BanditSlotView::OnCloned(const Engine::CloneMap& map) {
    image = map.Map(image);
    text = map.Map(text);
}

}  // namespace Varko::Bandit
