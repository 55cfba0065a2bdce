/*
 * Turns requests to play, fade, delay and pause into calls on an audio source, and reports starts
 * and stops to the event handlers and then to the manager. `isActive` holds what was last
 * reported, while `IsActive()` is worked out from the source, the delay and the pause; `Update`
 * compares the two, so a sound that ends by itself is reported as well. `Update` also moves the
 * fade and the delay on, and switches itself off for a settled loop, which is why playing, fading,
 * pausing and stopping begin with `ResumeUpdates`. `OnExpose` must find the source before play or
 * fade requests can succeed.
 */
#include "services/audio/AudioPlayer.h"

#include <algorithm>
#include <memory>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioManager.h"

namespace Varko::Audio {

// Only the base is copied. `appPauseSubscription` stays 0, so destroying a copy that never awoke
// does not cancel the template's subscription.
AudioPlayer::AudioPlayer(const AudioPlayer& other) : ResettableComponent(other) {}

AudioPlayer::~AudioPlayer() {
    if (appPauseSubscription != 0) Engine::Application::PauseChanged().Unsubscribe(appPauseSubscription);
}

void AudioPlayer::Awake() {
    appPauseSubscription = Engine::Application::PauseChanged().Subscribe([this](bool paused) { isAppPause = paused; });
    ResettableComponent::Awake();
}

AudioManager* AudioPlayer::Manager() const { return manager.Get(); }

void AudioPlayer::SetManager(AudioManager* value) { manager = Engine::Ref<AudioManager>(value); }

bool AudioPlayer::SourcePlays() const { return audio != nullptr && audio->IsPlaying(); }

bool AudioPlayer::IsPlaying() const { return SourcePlays(); }

float AudioPlayer::Duration() const {
    return audio != nullptr && audio->Clip() ? audio->Clip()->Length() : 0.0f;
}

Engine::AudioClipPtr AudioPlayer::AudioClip() const { return audio != nullptr ? audio->Clip() : nullptr; }

void AudioPlayer::SetVolume(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == volume) return;
    volume = value;
    UpdateSourceVolume();
}

void AudioPlayer::UpdateSourceVolume() {
    if (audio != nullptr) audio->SetVolume(fadeVolumeScale * volume);
}

bool AudioPlayer::Play(bool loop, float volumeValue, float delaySeconds) {
    ResumeUpdates();
    if (audio == nullptr || IsActive()) return false;
    mode = Mode::Normal;
    volume = volumeValue;
    fadeVolumeScale = 1.0f;
    delayTime = 0.0f;
    delayDuration = delaySeconds;
    UpdateSourceVolume();
    audio->SetLoop(loop);
    return Activate(delaySeconds != 0.0f);
}

bool AudioPlayer::FadeIn(float fadeDurationSeconds, bool loop, float volumeValue, float delaySeconds) {
    ResumeUpdates();
    if (audio == nullptr) return false;
    if (IsActive() && mode != Mode::FadeOut) return false;
    // `Update` divides by the fade duration, so 0 is replaced.
    const float duration = fadeDurationSeconds == 0.0f ? 1.0f : fadeDurationSeconds;
    if (IsActive() && mode == Mode::FadeOut) {
        // With a scale of 0.25 and a new duration of 2 the time becomes 0.5, and `Update` goes on
        // from 0.5 / 2 = 0.25 without a jump.
        fadeTime = duration * fadeVolumeScale;  // turn round from the level reached
    } else {
        fadeTime = 0.0f;
        fadeVolumeScale = 0.0f;
        delayTime = 0.0f;
        delayDuration = delaySeconds;
    }
    fadeDuration = duration;
    volume = volumeValue;
    mode = Mode::FadeIn;
    UpdateSourceVolume();
    audio->SetLoop(loop);
    Activate(delaySeconds != 0.0f);  // nothing when already active
    return true;
}

bool AudioPlayer::FadeOut(float fadeDurationSeconds) {
    ResumeUpdates();
    if (audio == nullptr) return false;
    const float duration = fadeDurationSeconds == 0.0f ? 1.0f : fadeDurationSeconds;
    if (SourcePlays() && mode == Mode::FadeOut) {
        fadeTime = duration * (1.0f - fadeVolumeScale);  // continue from the level reached
    } else {
        fadeTime = 0.0f;
        fadeVolumeScale = 1.0f;
    }
    fadeDuration = duration;
    mode = Mode::FadeOut;
    UpdateSourceVolume();
    return true;
}

bool AudioPlayer::Activate(bool delayed) {
    ResumeUpdates();
    if (isActive) return false;
    isDelaying = delayed;
    if (!delayed) audio->Play();
    AudioManager* owner = manager.Get();
    // `Pause` refuses an inactive player, so this comes after the source or the delay has started;
    // the check below still counts the paused player as active.
    if (owner != nullptr && owner->IsPause()) Pause();
    ActivationCheck();
    return IsActive();
}

void AudioPlayer::ActivationCheck() {
    if (SourcePlays() || isDelaying) {
        isActive = true;
    } else {
        // A source that did not start leaves the player inactive and nobody is told, unless a
        // pause holds it.
        isActive = isPaused;
        if (!isPaused) return;
    }
    activateEvent.Invoke(*this);
    if (AudioManager* owner = manager.Get()) owner->OnPlayerActivate(*this);
}

void AudioPlayer::DeactivationCheck() {
    if (SourcePlays() || isDelaying) {
        isActive = true;
        return;
    }
    isActive = isPaused;
    if (isPaused) return;
    // Handlers run first, so the player is not yet back in the pool when an `OnStop` action starts
    // another sound.
    deactivateEvent.Invoke(*this);
    if (AudioManager* owner = manager.Get()) owner->OnPlayerDeactivate(*this);
}

bool AudioPlayer::Deactivate() {
    ResumeUpdates();
    if (!IsActive()) return false;
    // A delay left set would make the check below see an active player.
    isDelaying = false;
    if (SourcePlays()) audio->Stop();
    DeactivationCheck();
    return !IsActive();
}

bool AudioPlayer::Pause() {
    ResumeUpdates();
    if (audio == nullptr || isPaused || !IsActive()) return false;
    if (audio->IsPlaying()) audio->Pause();
    // This flag keeps the player active while the source is silent, so `Update` does not take the
    // pause for the end of the sound.
    isPaused = true;
    return true;
}

bool AudioPlayer::Continue() {
    ResumeUpdates();
    if (!isPaused || !IsActive()) return false;
    if (audio != nullptr && !audio->IsPlaying()) audio->UnPause();
    isPaused = false;
    return true;
}

bool AudioPlayer::Set(const Engine::AudioClipPtr& clip, const Engine::AudioMixerGroupPtr& mixerGroup) {
    ResumeUpdates();
    if (audio == nullptr || audio->IsPlaying()) return false;
    audio->SetClip(clip);
    audio->SetOutputAudioMixerGroup(mixerGroup);
    return true;
}

void AudioPlayer::RemoveAllListeners() {
    activateEvent.Clear();
    deactivateEvent.Clear();
}

AudioPlayer* AudioPlayer::OnStop(std::function<void()> action) {
    // The id is known only once `Subscribe` has returned, so the handler shares it through a
    // pointer filled in afterwards.
    auto id = std::make_shared<Engine::SubscriptionId>(0);
    *id = deactivateEvent.Subscribe([this, id, action = std::move(action)](AudioPlayer&) {
        deactivateEvent.Unsubscribe(*id);  // once: removed before it runs
        action();
    });
    return this;
}

AudioPlayer* AudioPlayer::OnStopPlay(const std::string& soundId) {
    Engine::Ref<AudioManager> owner = manager;
    return OnStop([owner, soundId] {
        if (AudioManager* m = owner.Get()) m->Play(soundId);
    });
}

void AudioPlayer::OnEnable() {
    ResettableComponent::OnEnable();
    ResumeUpdates();  // its source stopped with the object
}

void AudioPlayer::Update() {
    if (audio == nullptr) return;
    if (isActive && !SourcePlays() && !isDelaying && !isPaused) {
        DeactivationCheck();  // ended by itself: back to the pool
        return;
    }
    // The source may have been started through `Source()` rather than by `Activate`; such a start
    // is reported here.
    if ((SourcePlays() || isDelaying || isPaused) && !isActive) ActivationCheck();

    const float dt = Engine::Time::DeltaTime();
    // Fades stand still during a delay, so a delayed fade-in begins when its sound does.
    if (IsActive() && !isPaused && !isDelaying) {
        if (mode == Mode::FadeOut) {
            fadeTime += dt;
            // With a duration of 2 and steps of 0.5 the scale goes 0.75, 0.5, 0.25, 0; the fourth
            // step deactivates the player.
            fadeVolumeScale = 1.0f - fadeTime / fadeDuration;
            if (fadeVolumeScale <= 0.0f) {
                fadeVolumeScale = 0.0f;
                mode = Mode::Normal;
                UpdateSourceVolume();
                Deactivate();
                return;
            }
            UpdateSourceVolume();
        } else if (mode == Mode::FadeIn) {
            // the fade-in advances its time exactly as the fade-out does
            fadeTime += dt;
            fadeVolumeScale = fadeTime / fadeDuration;
            if (fadeVolumeScale >= 1.0f) {
                fadeVolumeScale = 1.0f;
                mode = Mode::Normal;
            }
            UpdateSourceVolume();
        }
    }
    if (isDelaying && !isPaused && !isAppPause) {
        // With a delay of 1 and steps of 0.25 the source starts in the fourth update.
        if (delayTime < delayDuration) delayTime += dt;
        if (delayTime >= delayDuration) {
            isDelaying = false;
            if (!audio->IsPlaying()) audio->Play();
        }
    }
    // A loop playing at its level: nothing to do until one of the operations above changes it.
    if (isActive && !isPaused && !isDelaying && mode == Mode::Normal && SourcePlays() && audio->Loop()) PauseUpdates();
}

void AudioPlayer::OnDestroy() {
    AudioManager* owner = manager.Get();
    if (isActive) {
        // The state is cleared before the handlers run, and `false` is passed below so that a
        // player being destroyed does not go back to the pool.
        isActive = false;
        isPaused = false;
        isDelaying = false;
        deactivateEvent.Invoke(*this);
        if (owner != nullptr) owner->OnPlayerDeactivate(*this, false);
    }
    if (owner != nullptr) owner->OnPlayerDestroy(*this);
    ResettableComponent::OnDestroy();
}

void AudioPlayer::OnExpose() {
    ResettableComponent::OnExpose();
    ResumeUpdates();
    // Nothing of an earlier sound may carry over to the next use; the manager is kept.
    isActive = isPaused = isAppPause = isDelaying = false;
    mode = Mode::Normal;
    data = nullptr;
    fadeTime = fadeDuration = delayTime = delayDuration = 0.0f;
    volume = fadeVolumeScale = 1.0f;
    countedClip = nullptr;
    audio = GetGameObject().GetComponent<Engine::AudioSource>();
    if (audio != nullptr) audio->SetPlayOnAwake(false);
    GetGameObject().GetTransform().localPosition = Engine::Vector3{};
}

void AudioPlayer::OnDispose() {
    ResettableComponent::OnDispose();
    if (audio != nullptr) audio->SetClip(nullptr);
    // Without a source, play and fade requests return false until `OnExpose` finds one again.
    audio = nullptr;
    RemoveAllListeners();
}

}  // namespace Varko::Audio
