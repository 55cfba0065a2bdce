/*
 * Wakes the particle object if it is inactive and only then plays its system, so the object can be
 * built inactive and stay so until the first request.
 */
#include "hud/effects/ControllerParticleFX.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Varko::FX {

void ControllerParticleFX::EmitParticlesFX() {
    if (Engine::GameObject* object = psObject.Get(); object != nullptr && !object->ActiveSelf()) object->SetActive(true);
    if (Engine::ParticleSystem* system = psSystem.Get()) system->Play();
}

void ControllerParticleFX::OnCloned(const Engine::CloneMap& map) {
    psObject = map.Map(psObject);
    psSystem = map.Map(psSystem);
}

}  // namespace Varko::FX
