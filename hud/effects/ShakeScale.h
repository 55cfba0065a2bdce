#pragma once
// A wiggle of the object on request.

#include "engine/scene/Component.h"

namespace Varko::FX {

/// `WiggleScale` (an animation or control event) shakes the local position on x and y.
class ShakeScale final : public Engine::Component {
public:
    ENGINE_CLONEABLE(ShakeScale)
    float duration = 0.5F;
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;

    void WiggleScale();
};

}  // namespace Varko::FX
