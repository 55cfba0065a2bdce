#pragma once
// A reel symbol and the sprite that shows it: the slot machine's own lists and the replacement
// sprites a feature (a mini-tournament style) lays over them.

#include "engine/render/Sprite.h"
#include "server/protocol/Enums.h"

namespace Varko::Features {

struct BanditSlotSprite {
    BrisenKovald::Enums::BanditSlot type = BrisenKovald::Enums::BanditSlot::Coin;
    /// Null: this entry shows nothing of its own.
    Engine::SpritePtr sprite;
};

}  // namespace Varko::Features
