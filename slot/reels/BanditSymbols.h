#pragma once
// The slot screen's symbol helpers: where each reel stops for a result, and which sprite shows a
// symbol.

#include <vector>

#include "engine/render/Sprite.h"
#include "server/protocol/Enums.h"
#include "slot/reels/BanditSlots.h"

namespace Varko::Bandit {

/// Static helpers shared by the main and challenge slot screens and the extra-symbol pop-up.
class BanditSymbols final {
public:
    using BanditSlot = BrisenKovald::Enums::BanditSlot;
    /// Sprite lists in ascending priority: the base sprites, the screen's own, a style's overrides.
    using SpriteCollections = std::vector<const std::vector<BanditSlotSprite>*>;

    struct StopIndices {
        /// One strip position per reel.
        std::vector<int> indices;
        /// The symbol of three of a kind; 0 (no symbol) otherwise.
        BanditSlot winSlotType = static_cast<BanditSlot>(0);
    };

    BanditSymbols() = delete;

    /// For each of `drumsCount` reels a position of `strip` holding the wanted symbol (symbols[i],
    /// or `Coin` past the end), chosen uniformly by the engine's source; 0, with an error line,
    /// when the strip does not hold it. Logs the combination after `logPrefix`.
    [[nodiscard]] static StopIndices GetStopIndices(const std::vector<BanditSlot>& symbols, const std::vector<BanditSlot>& strip,
                                                    int drumsCount, const char* logPrefix = "");
    /// The last list that has a sprite for the symbol wins; null when none has.
    [[nodiscard]] static Engine::SpritePtr GetSlotSprite(BanditSlot symbol, const SpriteCollections& collections);
    /// The sprite of every strip position, in order.
    [[nodiscard]] static std::vector<Engine::SpritePtr> GetBarrelSprites(const std::vector<BanditSlot>& strip,
                                                                         const SpriteCollections& collections);
};

}  // namespace Varko::Bandit
