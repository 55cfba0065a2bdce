#pragma once
// A particle burst that plays at random intervals.

#include "hud/effects/RandomDelayRepeater.h"

namespace Varko::FX {

/// Plays the object's own particle system after each random wait.
class ParticleSystem_StartRandomDelay final : public RandomDelayRepeater {
public:
    ENGINE_CLONEABLE(ParticleSystem_StartRandomDelay)

protected:
    void Repeat() override;
};

}  // namespace Varko::FX
