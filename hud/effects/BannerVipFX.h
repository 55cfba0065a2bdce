#pragma once
// The VIP banner's light sweep and glow.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class ParticleSystem;
}

namespace Varko::FX {

/// After a random 2 to 6 s, plays "PremiumBaner_FX" on `lightSweepAnim` and, 0.52 s later,
/// `globalGlow`; over and over.
class BannerVipFX final : public Engine::Component {
public:
    ENGINE_CLONEABLE(BannerVipFX)
    Engine::Ref<Engine::Animator> lightSweepAnim;
    Engine::Ref<Engine::ParticleSystem> globalGlow;

protected:
    void Start() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Routine Sweep();
};

}  // namespace Varko::FX
