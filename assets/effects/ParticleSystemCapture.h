#pragma once
// Captures a particle effect at a fixed step for `playbackTime` seconds.

#include "assets/effects/CaptureBase.h"
#include "engine/routines/Routine.h"

namespace Varko::Util {

/// One file at time 0 and one after each step while the simulated time is below `playbackTime`.
class ParticleSystemCapture : public CaptureBase {
public:
    ENGINE_CLONEABLE(ParticleSystemCapture)

    float playbackTime = 1;
    [[nodiscard]] float SimulatedTime() const { return time; }

protected:
    void Start() override;

private:
    Engine::Routine Run();

    float time = 0;
};

}  // namespace Varko::Util
