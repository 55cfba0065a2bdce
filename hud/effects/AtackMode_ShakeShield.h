#pragma once
// The attack screen's shield shake: one shake per rising edge of its request.

#include "engine/scene/Component.h"

namespace Varko::FX {

/// `startShake` is set by an animation; a shake starts when it becomes set and is armed again
/// once it is cleared.
class AtackMode_ShakeShield final : public Engine::Component {
public:
    ENGINE_CLONEABLE(AtackMode_ShakeShield)
    bool startShake = false;
    bool isShake = false;
    float duration = 0.5F;
    float strength = 1;
    int vibrato = 10;

    /// Shakes started so far.
    [[nodiscard]] int Shakes() const { return shakes; }

protected:
    void Update() override;

private:
    int shakes = 0;
};

}  // namespace Varko::FX
