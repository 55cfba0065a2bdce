/*
 * Tracks a clip's play position in unscaled time. Update steps the position through Advance until
 * a looping clip has no delay left; then the source pauses its own updates, and Time works the
 * position out from the clock. Methods that change the playback state go through Wake first, which
 * turns the clock-based position back into a stored one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/Time.h"

namespace Engine {

float AudioSource::Time() const {
    if (!Resting()) return m_time;
    const double played = std::max(0.0, PlayedUpTo() - m_restingSince);
    // With 2 s stored, 9 s passed and a 5 s clip, this gives 11 mod 5 = 1.
    return static_cast<float>(std::fmod(static_cast<double>(m_time) + played, static_cast<double>(m_clip->Length())));
}

double AudioSource::PlayedUpTo() const {
    const double now = Engine::Time::UnscaledTimeAsDouble();
    // Before this frame's update an updating source would not have counted the current frame yet,
    // so its delta is taken off.
    return UpdatePassedThisFrame() ? now : now - static_cast<double>(Engine::Time::UnscaledDeltaTime());
}

void AudioSource::Wake() {
    if (!Resting()) return;
    // Read before m_restingSince is cleared: after that, Time returns the stored position without
    // the time spent resting.
    m_time = Time();
    m_restingSince = -1;
    ResumeUpdates();
}

void AudioSource::SetLoop(bool loop) {
    Wake();
    m_loop = loop;
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == m_clip) return;
    // Stops before the swap, since waking a resting source needs the old clip's length.
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN would pass through the clamp and stay as the volume.
    if (std::isnan(volume)) return;
    m_volume = std::clamp(volume, 0.0F, 1.0F);
}

namespace {
std::map<std::string, int, std::less<>>& Starts() {
    static std::map<std::string, int, std::less<>> starts;
    return starts;
}
}  // namespace

int AudioSource::StartsOf(std::string_view clipName) {
    const auto it = Starts().find(clipName);
    return it == Starts().end() ? 0 : it->second;
}

void AudioSource::ClearStarts() { Starts().clear(); }

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!m_clip || !IsActiveAndEnabled()) return;
    Wake();
    m_playing = true;
    m_paused = false;
    m_delay = std::isfinite(seconds) ? std::max(0.0F, seconds) : 0.0F;
    m_time = 0;
    // Time starts counting at the next frame: a source started during a frame has not yet played.
    m_startFrame = Engine::Time::FrameCount();
    ++m_playCount;
    ++Starts()[m_clip->Name()];
}

void AudioSource::Stop() {
    Wake();
    m_playing = false;
    m_paused = false;
    m_delay = 0;
    m_time = 0;
}

void AudioSource::Pause() {
    Wake();
    if (m_playing) m_paused = true;
}

void AudioSource::UnPause() {
    Wake();
    m_paused = false;
}

void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    Wake();
    const float length = m_clip ? m_clip->Length() : 0.0F;
    m_time = std::clamp(seconds, 0.0F, length);
}

void AudioSource::Advance(float seconds) {
    if (!m_playing || m_paused || seconds <= 0) return;
    Wake();
    if (m_delay > 0) {
        // A step of 0.5 s with 0.3 s of delay left plays the remaining 0.2 s.
        const float used = std::min(m_delay, seconds);
        m_delay -= used;
        seconds -= used;
        if (seconds <= 0) return;
    }
    const float length = m_clip ? m_clip->Length() : 0.0F;
    m_time += seconds;
    if (m_time < length) return;
    if (m_loop && length > 0) {
        m_time = std::fmod(m_time, length);
    } else {
        Stop();
    }
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    m_restingSince = -1;
    if (Engine::Time::FrameCount() == m_startFrame) return;
    Advance(Engine::Time::UnscaledDeltaTime());
    // A looping clip playing with no delay left only moves on: it rests until something changes it.
    if (m_playing && !m_paused && m_delay <= 0 && m_loop && m_clip && m_clip->Length() > 0) {
        // Time can take the remainder by the clip's length while resting, as the condition above
        // admits only lengths over 0.
        m_restingSince = Engine::Time::UnscaledTimeAsDouble();
        PauseUpdates();
    }
}

}  // namespace Engine
