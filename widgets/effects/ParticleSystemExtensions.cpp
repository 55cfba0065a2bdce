/*
 * Two small components that start the particle system found on their own object in `Awake`;
 * without one, their calls do nothing.
 */
#include "widgets/effects/ParticleSystemExtensions.h"

#include <limits>

#include "engine/tween/Tween.h"

namespace Varko::Effects {

void ParticleSystemExtensions::Awake() { particles = GetComponent<Engine::ParticleSystem>(); }

void ParticleSystemExtensions::Fire() {
    if (fireDelayInSec < std::numeric_limits<float>::min()) {
        if (auto* system = particles.Get()) system->Play();
        return;
    }
    auto sequence = Engine::TweenManager::Default().CreateSequence();
    sequence->AppendInterval(fireDelayInSec);
    // Captures the Ref and not `this`, so the callback stays valid if this component is destroyed
    // during the delay.
    sequence->AppendCallback([ref = particles] {
        if (auto* system = ref.Get()) system->Play();
    });
}

void ParticleSystemStarter::Awake() { particles = GetComponent<Engine::ParticleSystem>(); }

void ParticleSystemStarter::OnEnable() {
    if (restartWhenEnabled) Restart();
}

void ParticleSystemStarter::Restart() {
    auto* system = particles.Get();
    if (system == nullptr) return;
    system->Stop();
    // Removes particles still alive from the last run, which would otherwise mix with the new one.
    system->Clear();
    system->Play();
}

}  // namespace Varko::Effects
