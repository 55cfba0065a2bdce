#pragma once
// Particle systems: emission and particle lifetimes are simulated; nothing is drawn.

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a particle system's particles (its drawing order and on/off switch).
class ParticleSystemRenderer : public Renderer {
public:
    ENGINE_CLONEABLE(ParticleSystemRenderer)
};

/// A particle system on a scene object.
///
/// While playing it emits `rateOverTime` particles per second (when emission is enabled) until its
/// duration has passed (forever when looping), and each particle lives `startLifetime` seconds,
/// in game time. It counts as playing until it has stopped emitting and its last particle died.
/// With play-on-awake it starts each time it is enabled. The `withChildren` forms act on the
/// systems of the active descendants too.
class ParticleSystem : public Component {
public:
    ENGINE_CLONEABLE(ParticleSystem)

    enum class StopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

    /// The main module's settings.
    struct MainModule {
        float duration = 5.0F;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5.0F;
        float startDelay = 0.0F;
        int maxParticles = 1000;
        float simulationSpeed = 1.0F;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0F;
    };
    /// The sprite-sheet module: which frame of the sheet a particle shows over its normalised
    /// lifetime (0 the first frame, 1 the last), times the multiplier.
    struct TextureSheetAnimationModule {
        bool enabled = false;
        AnimationCurve frameOverTime;
        float frameOverTimeMultiplier = 1.0F;
    };

    [[nodiscard]] MainModule& Main() { return m_main; }
    [[nodiscard]] const MainModule& Main() const { return m_main; }
    [[nodiscard]] EmissionModule& Emission() { return m_emission; }
    [[nodiscard]] TextureSheetAnimationModule& TextureSheetAnimation() { return m_textureSheet; }
    [[nodiscard]] const TextureSheetAnimationModule& TextureSheetAnimation() const { return m_textureSheet; }
    /// The start lifetime as a constant's multiplier (seconds).
    [[nodiscard]] float StartLifetimeMultiplier() const { return m_main.startLifetime; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Emits `count` particles at once (also when not playing).
    void Emit(int count);
    /// Advances by `seconds` (restarting first when asked), also when paused or stopped.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    [[nodiscard]] bool IsPlaying() const { return m_playing && !m_paused; }
    [[nodiscard]] bool IsEmitting() const { return m_emitting && !m_paused; }
    [[nodiscard]] bool IsPaused() const { return m_paused; }
    [[nodiscard]] bool IsStopped() const { return !m_playing && !m_paused; }
    /// Whether it (or an active descendant's system) still emits or has live particles.
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(m_ages.size()); }
    /// Seconds since the system started playing.
    [[nodiscard]] float Time() const { return m_time; }
    [[nodiscard]] int TotalEmitted() const { return m_totalEmitted; }
    /// The renderer of its object (added when the system wakes up if missing).
    [[nodiscard]] ParticleSystemRenderer* GetRenderer() const { return GetComponent<ParticleSystemRenderer>(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    template <typename F>
    void ForEach(bool withChildren, F&& action);
    void Advance(float seconds);

    MainModule m_main;
    EmissionModule m_emission;
    TextureSheetAnimationModule m_textureSheet;
    bool m_playing = false;
    bool m_emitting = false;
    bool m_paused = false;
    float m_time = 0;
    float m_emitDebt = 0;
    int m_totalEmitted = 0;
    std::vector<float> m_ages;
};

}  // namespace Engine
