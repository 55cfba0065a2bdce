#pragma once
// A shake of the object's position at random intervals.

#include "hud/effects/RandomDelayRepeater.h"

namespace Varko::FX {

/// Shakes the position by (`strength`, `strength`, 0) after each random wait.
class ShakePosition final : public RandomDelayRepeater {
public:
    ENGINE_CLONEABLE(ShakePosition)
    float duration = 0.5F;
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;

protected:
    void Repeat() override;
};

}  // namespace Varko::FX
