#pragma once
// An animation of the object's own animator that plays at random intervals until hidden.

#include <string>

#include "hud/effects/RandomDelayRepeater.h"

namespace Varko::FX {

/// Plays `animationName` after each random wait; `HideObject` (an animation event) stops it.
class AnimationStartRandomDelay final : public RandomDelayRepeater {
public:
    ENGINE_CLONEABLE(AnimationStartRandomDelay)
    std::string animationName;
    bool hide = false;

    void HideObject();

protected:
    void Repeat() override;
    [[nodiscard]] bool Stopped() const override { return hide; }
};

}  // namespace Varko::FX
