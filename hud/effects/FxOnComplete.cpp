/*
 * Polls its particle system each update and finishes the effect when the system is no longer
 * alive; without a system it logs an error once and never completes from `Update`.
 */
#include "hud/effects/FxOnComplete.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"

namespace Assets::Scripts::Utils::Fx {

void FxOnComplete::Awake() {
    WinEffectBase::Awake();
    system = GetComponent<Engine::ParticleSystem>();
    if (system.Get() == nullptr) Engine::Log::Error("FxAutoDestroyer , no ParticleSystem component");
}

void FxOnComplete::Update() {
    const Engine::ParticleSystem* particles = system.Get();
    if (particles == nullptr || particles->IsAlive()) return;
    // `Complete` still runs on this component after the destroy request.
    if (autoDestroy && !GetGameObject().IsDestroyRequested()) Engine::Object::Destroy(&GetGameObject());
    Complete();
}

}  // namespace Assets::Scripts::Utils::Fx
