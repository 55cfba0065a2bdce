#pragma once
// The base sprite of every reel symbol.

#include <vector>

#include "engine/render/Sprite.h"
#include "server/protocol/Enums.h"

namespace Varko::Bandit {

struct BanditSlotSprite {
    BrisenKovald::Enums::BanditSlot type = BrisenKovald::Enums::BanditSlot::Coin;
    Engine::SpritePtr sprite;
};

/// Authored data: `baseSlotSprites` lists one sprite per symbol (the first of a type counts).
struct BanditSlots {
    std::vector<BanditSlotSprite> baseSlotSprites;
};

}  // namespace Varko::Bandit
