#pragma once
// What the extra-symbol pop-up asks of the main slot screen's reels.

#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "server/protocol/Enums.h"

namespace Varko::Bandit {

/// The slot screen (on the object tagged "Varko/UI/Bandit") implements it. Main thread only.
class IBonusSlotReels {
public:
    static constexpr const char* TAG = "Varko/UI/Bandit";

    virtual ~IBonusSlotReels() = default;
    /// The reels' world positions, left to right.
    [[nodiscard]] virtual std::vector<Engine::Vector3> GetDrumsPositions() const = 0;
    /// Turns reel `reel` onto an empty cell for `symbol` and fills it `refreshAfter` seconds later.
    virtual void AnimateDrumsToEmpty(BrisenKovald::Enums::BanditSlot symbol, const Engine::SpritePtr& sprite, int reel,
                                     float refreshAfter) = 0;

protected:
    IBonusSlotReels() = default;
    IBonusSlotReels(const IBonusSlotReels&) = default;
    IBonusSlotReels& operator=(const IBonusSlotReels&) = default;
};

}  // namespace Varko::Bandit
