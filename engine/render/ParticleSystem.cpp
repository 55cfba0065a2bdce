/*
 * Simulates particles as a list of ages, with no positions. Update scales the frame time and
 * passes it to Advance, which ages particles, removes expired ones and emits new ones. Play, Stop
 * and Pause just change the flags that Advance reads. Emitting and playing are separate: a system
 * that has stopped emitting keeps playing until its last particle dies.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace Engine {

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Resuming keeps the clock and the emission remainder; a fresh start resets both but
        // leaves surviving particles in place.
        if (system.m_paused) {
            system.m_paused = false;
            return;
        }
        if (system.m_playing && system.m_emitting) return;
        system.m_playing = true;
        system.m_emitting = true;
        system.m_time = 0;
        system.m_emitDebt = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& system) {
        system.m_emitting = false;
        system.m_paused = false;
        if (behavior == StopBehavior::StopEmittingAndClear) system.m_ages.clear();
        // With particles left, the playing flag stays set so that Advance keeps ageing them and
        // clears it after the last one.
        if (system.m_ages.empty()) system.m_playing = false;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    const auto alive = [](const ParticleSystem& system) { return system.m_emitting || !system.m_ages.empty(); };
    if (!withChildren) return alive(*this);
    for (const ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>()) {
        if (alive(*system)) return true;
    }
    return false;
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        if (system.m_playing) system.m_paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.m_ages.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not queued: with 995 of 1000 alive, a request for 10
    // adds 5. A negative count adds none.
    const int room = std::max(0, m_main.maxParticles - ParticleCount());
    const int emitted = std::clamp(count, 0, room);
    m_ages.insert(m_ages.end(), static_cast<std::size_t>(emitted), 0.0F);
    m_totalEmitted += emitted;
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [seconds, restart](ParticleSystem& system) {
        if (restart) {
            system.m_ages.clear();
            system.m_playing = true;
            system.m_emitting = true;
            system.m_time = 0;
            system.m_emitDebt = 0;
        }
        // Advance does nothing while paused, so the pause is lifted for this call. After a restart
        // the system is left paused, and Play continues from the simulated moment.
        const bool paused = system.m_paused;
        system.m_paused = false;
        system.Advance(seconds);
        system.m_paused = paused || restart;
    });
}

void ParticleSystem::Advance(float seconds) {
    if (!m_playing || m_paused || !(seconds > 0)) return;
    for (float& age : m_ages) age += seconds;
    // Expired particles go before emission, which frees room under the limit; new ones start at
    // age 0.
    std::erase_if(m_ages, [this](float age) { return age >= m_main.startLifetime; });
    const float before = m_time;
    m_time += seconds;
    if (m_emitting) {
        // Emission covers just the part of this step after the start delay: a step from 0.5 to 1.5
        // with a delay of 1 emits for 0.5 seconds.
        const float start = std::max(before, m_main.startDelay);
        float end = m_time;
        if (!m_main.loop) end = std::min(end, m_main.startDelay + m_main.duration);
        if (m_emission.enabled && end > start) {
            // The fraction is carried over so that short frames still reach the rate: at 10 per
            // second, steps of 0.25 emit 2, then 3.
            m_emitDebt += m_emission.rateOverTime * (end - start);
            const int whole = static_cast<int>(std::floor(m_emitDebt));
            m_emitDebt -= static_cast<float>(whole);
            Emit(whole);
        }
        if (!m_main.loop && m_time >= m_main.startDelay + m_main.duration) m_emitting = false;
    }
    if (!m_emitting && m_ages.empty()) m_playing = false;
}

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) GetGameObject().AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    // Children are left out because each system starts itself when enabled.
    if (m_main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    const float delta = m_main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Advance(delta * m_main.simulationSpeed);
}

}  // namespace Engine
