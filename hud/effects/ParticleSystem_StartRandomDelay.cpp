/*
 * Supplies the action for the base class's random wait loop, skipping the round when the object
 * has no particle system.
 */
#include "hud/effects/ParticleSystem_StartRandomDelay.h"

#include "engine/render/ParticleSystem.h"

namespace Varko::FX {

void ParticleSystem_StartRandomDelay::Repeat() {
    if (auto* system = GetComponent<Engine::ParticleSystem>()) system->Play();
}

}  // namespace Varko::FX
