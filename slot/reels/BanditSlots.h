#pragma once
// The base sprite of every reel symbol.

#include <vector>

#include "core/features/BanditSlotSprite.h"

namespace Varko::Bandit {

using BanditSlotSprite = Features::BanditSlotSprite;

/// Authored data: `baseSlotSprites` lists one sprite per symbol (the first of a type counts).
struct BanditSlots {
    std::vector<BanditSlotSprite> baseSlotSprites;
};

}  // namespace Varko::Bandit
