#pragma once
// A shake of the object's rotation on request.

#include "engine/scene/Component.h"

namespace Varko::FX {

/// Each frame in which `start` is set (by an animation), shakes the rotation once and clears it.
class ShakeRotation final : public Engine::Component {
public:
    ENGINE_CLONEABLE(ShakeRotation)
    bool start = false;
    float duration = 0.5F;
    float strength = 10;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;

protected:
    void Update() override;
};

}  // namespace Varko::FX
