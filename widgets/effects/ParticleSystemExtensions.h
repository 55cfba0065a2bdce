#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace Varko::Effects {

/// Plays the particle system of its object at once or after a delay set in the scene.
class ParticleSystemExtensions : public Engine::Component {
public:
    ENGINE_CLONEABLE(ParticleSystemExtensions)

    float fireDelayInSec = 0;

    /// Plays now when the delay is zero or negative, else after the delay (a timed tween sequence).
    void Fire();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::ParticleSystem> particles;
};

/// Restarts the particle system of its object (stop, clear, play), and on every enable when
/// `restartWhenEnabled` is set.
class ParticleSystemStarter : public Engine::Component {
public:
    ENGINE_CLONEABLE(ParticleSystemStarter)

    bool restartWhenEnabled = false;

    void Restart();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::ParticleSystem> particles;
};

}  // namespace Varko::Effects
