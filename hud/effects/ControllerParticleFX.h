#pragma once
// A particle burst on request.

#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}

namespace Varko::FX {

/// `EmitParticlesFX` (an animation event) activates `psObject` and plays `psSystem`.
class ControllerParticleFX final : public Engine::Component {
public:
    ENGINE_CLONEABLE(ControllerParticleFX)
    Engine::Ref<Engine::GameObject> psObject;
    Engine::Ref<Engine::ParticleSystem> psSystem;

    void EmitParticlesFX();

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

}  // namespace Varko::FX
