/*
 * Runs an endless routine that plays the sweep and then the glow, skipping whichever reference is
 * empty; with its 2 to 6 s wait and the 0.52 s pause, one round takes 2.52 to 6.52 s.
 */
#include "hud/effects/BannerVipFX.h"

#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace Varko::FX {

void BannerVipFX::Start() {
    Component::Start();
    StartRoutine(Sweep());
}

Engine::Routine BannerVipFX::Sweep() {
    for (;;) {
        co_await Engine::WaitForSeconds(Engine::Random::Range(2.0F, 6.0F));
        if (Engine::Animator* anim = lightSweepAnim.Get()) anim->Play("PremiumBaner_FX");
        co_await Engine::WaitForSeconds(0.52F);
        if (Engine::ParticleSystem* glow = globalGlow.Get()) glow->Play();
    }
}

void BannerVipFX::OnCloned(const Engine::CloneMap& map) {
    lightSweepAnim = map.Map(lightSweepAnim);
    globalGlow = map.Map(globalGlow);
}

}  // namespace Varko::FX
