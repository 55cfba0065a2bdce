#pragma once
// A sound source on a scene object: plays one clip at a time, looping or once.

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays its clip in unscaled time (sounds are not slowed by the game speed).
///
/// A playing source advances its play position at its update; a clip that is not looped stops
/// when the position reaches its length (`IsPlaying` turns false in that frame). `PlayDelayed`
/// starts after the given seconds. Disabling the source or deactivating its object stops it; with
/// `PlayOnAwake` it starts again each time it is enabled. Pausing keeps the position. A looping
/// clip playing with no delay left rests off the update stage: its position follows from the time
/// that passed, so it reads as one updated every frame.
class AudioSource : public Component {
public:
    ENGINE_CLONEABLE(AudioSource)

    [[nodiscard]] const AudioClipPtr& Clip() const { return m_clip; }
    /// Changing the clip stops the source.
    void SetClip(AudioClipPtr clip);
    [[nodiscard]] const AudioMixerGroupPtr& OutputAudioMixerGroup() const { return m_output; }
    void SetOutputAudioMixerGroup(AudioMixerGroupPtr group) { m_output = std::move(group); }

    /// 0..1 (clamped).
    [[nodiscard]] float Volume() const { return m_volume; }
    void SetVolume(float volume);
    [[nodiscard]] bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    [[nodiscard]] bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    [[nodiscard]] bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool value) { m_playOnAwake = value; }

    /// Starts the clip from the beginning (nothing without a clip, or while the source is not
    /// active and enabled). A playing source restarts.
    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();

    /// Playing (or waiting out its delay) and not paused.
    [[nodiscard]] bool IsPlaying() const { return m_playing && !m_paused; }
    [[nodiscard]] bool IsPaused() const { return m_playing && m_paused; }
    /// Play position in seconds within the clip.
    [[nodiscard]] float Time() const;
    void SetTime(float seconds);
    /// Volume heard: 0 while muted, else the volume (mixer levels aside).
    [[nodiscard]] float AudibleVolume() const { return m_mute ? 0.0F : m_volume; }
    /// Number of times the source started.
    [[nodiscard]] int PlayCount() const { return m_playCount; }

    /// What the speakers would have played: how often each clip (by name) was started by any
    /// source since the last `ClearStarts`. One count per distinct clip name, so it stays small.
    [[nodiscard]] static int StartsOf(std::string_view clipName);
    static void ClearStarts();

    /// Advances a playing source (its update does this every frame).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// The unscaled time the update stage has played the source to by now.
    [[nodiscard]] double PlayedUpTo() const;
    [[nodiscard]] bool Resting() const { return m_restingSince >= 0 && UpdatesPaused(); }
    /// Brings a resting source's position up to date and puts it back on the update stage.
    void Wake();

    AudioClipPtr m_clip;
    AudioMixerGroupPtr m_output;
    float m_volume = 1.0F;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    bool m_playing = false;
    bool m_paused = false;
    int m_startFrame = -1;
    float m_delay = 0;
    float m_time = 0;
    double m_restingSince = -1;  // the unscaled time `m_time` counts to while it rests
    int m_playCount = 0;
};

}  // namespace Engine
