#pragma once

#include <functional>
#include <string>

#include "assets/views/components/ResettableComponent.h"
#include "engine/Event.h"
#include "engine/audio/AudioClip.h"

namespace Engine {
class AudioSource;
}

namespace Varko::Audio {

class AudioManager;
namespace Settings {
class AudioEvent;
}

/// One pooled sound player: drives the sound source on its object with a volume, a fade and a
/// start delay in game time, and reports to its manager when it becomes active (playing,
/// delaying or paused) and when it stops, which returns it to the manager's pool.
///
/// The source volume is always `fadeVolumeScale` × `volume`. A finished fade-in returns to
/// `Normal`; a finished fade-out deactivates the player. Main thread only.
class AudioPlayer : public Util::Components::ResettableComponent {
public:
    enum class Mode { Normal = 0, FadeIn = 1, FadeOut = 2 };

    ENGINE_CLONEABLE(AudioPlayer)

    AudioPlayer() = default;
    /// A copy (of a template player) has no source, manager or handlers until it is set up.
    AudioPlayer(const AudioPlayer& other);
    ~AudioPlayer() override;

    bool Play(bool loop, float volume, float delaySeconds);
    /// A duration of 0 fades over 1 second. While fading out, the fade turns round from the
    /// level reached; refused while active in another mode.
    bool FadeIn(float fadeDurationSeconds, bool loop, float volume, float delaySeconds);
    /// A duration of 0 fades over 1 second. While fading out, continues from the level reached;
    /// otherwise (a fade-in included) starts from full level.
    bool FadeOut(float fadeDurationSeconds);
    /// The same as `Deactivate`.
    bool Stop() { return Deactivate(); }
    /// Ends a delay, stops the source and runs the deactivation; false when the player was not
    /// active, or stays active because it is paused.
    bool Deactivate();
    bool Pause();
    bool Continue();
    /// Gives the source a clip and an output; false while the source plays.
    bool Set(const Engine::AudioClipPtr& clip, const Engine::AudioMixerGroupPtr& mixerGroup);
    void RemoveAllListeners();

    /// Runs the action once, when the player next deactivates.
    AudioPlayer* OnStop(std::function<void()> action);
    /// Plays that sound id on the same manager once this player deactivates.
    AudioPlayer* OnStopPlay(const std::string& soundId);

    [[nodiscard]] Engine::Event<AudioPlayer&>& ActivateEvent() { return activateEvent; }
    [[nodiscard]] Engine::Event<AudioPlayer&>& DeactivateEvent() { return deactivateEvent; }

    [[nodiscard]] float Volume() const { return volume; }
    /// Clamped to 0..1; the source follows only on a change.
    void SetVolume(float value);
    [[nodiscard]] float FadeVolumeScale() const { return fadeVolumeScale; }
    /// Clip length in seconds; 0 without a clip.
    [[nodiscard]] float Duration() const;
    [[nodiscard]] Engine::AudioClipPtr AudioClip() const;
    [[nodiscard]] float FadeDuration() const { return fadeDuration; }
    [[nodiscard]] Mode GetMode() const { return mode; }
    /// Playing, delaying or paused.
    [[nodiscard]] bool IsActive() const { return IsPlaying() || isDelaying || isPaused; }
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsDelaying() const { return isDelaying; }
    [[nodiscard]] bool IsPaused() const { return isPaused; }
    [[nodiscard]] AudioManager* Manager() const;
    void SetManager(AudioManager* value);
    /// The sound event being played (set by the event-level operations), or null.
    [[nodiscard]] const Settings::AudioEvent* Data() const { return data; }
    void SetData(const Settings::AudioEvent* value) { data = value; }
    [[nodiscard]] Engine::AudioSource* Source() const { return audio; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnExpose() override;
    void OnDispose() override;

private:
    friend class AudioManager;

    bool Activate(bool delayed);
    void ActivationCheck();
    void DeactivationCheck();
    void UpdateSourceVolume();
    [[nodiscard]] bool SourcePlays() const;

    Engine::Ref<AudioManager> manager;
    Engine::AudioSource* audio = nullptr;
    float volume = 1.0f;
    float fadeVolumeScale = 1.0f;
    bool isActive = false;
    bool isPaused = false;
    bool isAppPause = false;
    bool isDelaying = false;
    Mode mode = Mode::Normal;
    const Settings::AudioEvent* data = nullptr;
    float fadeTime = 0.0f;
    float fadeDuration = 0.0f;
    float delayTime = 0.0f;
    float delayDuration = 0.0f;
    // the clip counted by the manager while active, so a clip changed meanwhile is uncounted right
    Engine::AudioClip* countedClip = nullptr;
    Engine::SubscriptionId appPauseSubscription = 0;
    Engine::Event<AudioPlayer&> activateEvent;
    Engine::Event<AudioPlayer&> deactivateEvent;
};

}  // namespace Varko::Audio
