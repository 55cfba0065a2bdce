#pragma once
// One reel symbol shown by its sprite, optionally with a count.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Image;
class TextLabel;
}

namespace Varko::Bandit {

/// Shows the sprite of a `BanditSlot` from `container` (sprites by the symbol's name); a symbol
/// without a sprite logs an error and shows a plain white 4 × 4 sprite.
class BanditSlotView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BanditSlotView)

    BanditSlotView() = default;
    BanditSlotView(const BanditSlotView&) = default;

    /// Sets the image's sprite; without an image logs "[BanditSlotView] no image found or setted".
    void SetImageId(BrisenKovald::Enums::BanditSlot slotType);
    [[nodiscard]] Engine::SpritePtr GetSpriteOrNull(BrisenKovald::Enums::BanditSlot slotType) const;
    /// The count in decimal; without a label logs "[BanditSlotView] no text found or setted".
    void SetCount(std::int64_t count);

    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::TextLabel> text;
    std::map<std::string, Engine::SpritePtr, std::less<>> container;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
};

}  // namespace Varko::Bandit
