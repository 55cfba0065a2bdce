#pragma once
// A particle sheet that runs to its last frame and back, `freq` times per second of lifetime.

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

namespace Varko::FX {

class ParticlrSystem_PingPongAnim final : public Engine::Component {
public:
    ENGINE_CLONEABLE(ParticlrSystem_PingPongAnim)
    int freq = 1;

    /// The frame curve for a start lifetime: n = 2 × ⌊lifetime × freq⌋ segments alternating 0 and 1,
    /// ending at 0; below 2 segments the frame stays first.
    [[nodiscard]] static Engine::AnimationCurve PingPongCurve(float startLifetime, int freq);

protected:
    void Start() override;
};

}  // namespace Varko::FX
