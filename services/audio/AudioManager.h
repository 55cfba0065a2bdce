#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Varko::Audio {

class AudioPlayer;
namespace Settings {
class AudioBank;
class AudioEvent;
}  // namespace Settings

/// One sound channel: a pool of `AudioPlayer`s, the channel's sound banks and its volume.
///
/// A sound is asked for by id (looked up in the banks, in the order added), by event or by clip,
/// and played on a pooled player; a player that stops returns to the pool. The channel volume is
/// the exposed "Volume" parameter of its mixer group's mixer, -80 dB (0) to 0 dB (1). Ids no bank
/// holds, null or empty ids and events without a clip play nothing and are not errors.
/// Main thread only.
class AudioManager : public Engine::Component {
public:
    static constexpr const char* VolumeParameterName = "Volume";
    static constexpr float LowerVolumeBound = -80.0f;  // dB
    static constexpr float UpperVolumeBound = 0.0f;    // dB

    ENGINE_CLONEABLE(AudioManager)

    AudioManager() = default;
    AudioManager(const AudioManager& other);
    ~AudioManager() override;

    // By id
    AudioPlayer* Play(const std::string& soundId);
    bool Stop(const std::string& soundId);
    AudioPlayer* FadeIn(const std::string& soundId);
    bool FadeOut(const std::string& soundId);
    void FadeOutAll(const std::string& excludedSoundId, float fadeDurationSeconds);
    // By event
    AudioPlayer* Play(const Settings::AudioEvent* audioEvent);
    bool Stop(const Settings::AudioEvent* audioEvent);
    AudioPlayer* FadeIn(const Settings::AudioEvent* audioEvent);
    bool FadeOut(const Settings::AudioEvent* audioEvent);
    void FadeOutAll(const Settings::AudioEvent* excludedEvent, float fadeDurationSeconds);
    /// Fades the player out over its event's fade duration; false without a player or event.
    bool FadeOut(AudioPlayer* player);
    // By clip
    AudioPlayer* Play(const Engine::AudioClipPtr& clip, bool loop, float volume, bool single, float delaySeconds);
    AudioPlayer* FadeIn(const Engine::AudioClipPtr& clip, float fadeDurationSeconds, bool loop, float volume, bool single,
                        float delaySeconds);
    bool Stop(const Engine::AudioClipPtr& clip);
    bool FadeOut(const Engine::AudioClipPtr& clip, float fadeDurationSeconds);
    void FadeOutAll(float fadeDurationSeconds, const Engine::AudioClipPtr& excludedClip);
    [[nodiscard]] bool IsSoundPlayed(const Engine::AudioClipPtr& clip) const;
    /// The first active player of the clip, in activation order, or null.
    [[nodiscard]] AudioPlayer* FindAudioPlayer(const Engine::AudioClipPtr& clip) const;

    /// Drops every active player's handlers, then stops it.
    void StopAll();
    void Pause();
    void Continue();
    [[nodiscard]] bool IsPause() const { return isPause; }

    // Banks
    bool AddBank(const std::shared_ptr<Settings::AudioBank>& bank);
    void RemoveBank(const std::shared_ptr<Settings::AudioBank>& bank);
    void RemoveAllBanks();
    [[nodiscard]] Settings::AudioEvent* FindAudioEvent(const std::string& soundId) const;

    // Players
    AudioPlayer* Allocate();
    bool Free(AudioPlayer* player);
    AudioPlayer* Construct(const Engine::AudioClipPtr& clip);
    void DestroyUnused();
    [[nodiscard]] std::size_t ActiveCount() const { return players.size(); }
    [[nodiscard]] std::size_t PooledCount() const { return pool.size(); }
    [[nodiscard]] int ActiveCountOf(const Engine::AudioClipPtr& clip) const;

    // Volume (0..1)
    [[nodiscard]] float BaseVolume() const;
    void SetBaseVolume(float volume);
    [[nodiscard]] float Volume() const { return isMute ? muteVolume : BaseVolume(); }
    void SetVolume(float volume);
    [[nodiscard]] bool Mute() const { return isMute; }
    void SetMute(bool mute);

    void SetEtalon(AudioPlayer* player);
    void SetMixerGroup(Engine::AudioMixerGroupPtr group) { mixerGroup = std::move(group); }
    [[nodiscard]] const Engine::AudioMixerGroupPtr& MixerGroup() const { return mixerGroup; }

    // Called by the players
    void OnPlayerActivate(AudioPlayer& player);
    /// Uncounts the player and, with `free`, returns it to the pool.
    void OnPlayerDeactivate(AudioPlayer& player, bool free = true);
    void OnPlayerDestroy(AudioPlayer& player);

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] std::vector<AudioPlayer*> ActivePlayers() const;

    Engine::Ref<AudioPlayer> etalon;
    Engine::AudioMixerGroupPtr mixerGroup;
    std::vector<Engine::Ref<AudioPlayer>> players;
    std::vector<Engine::Ref<AudioPlayer>> pool;
    std::map<const Engine::AudioClip*, int> soundStatistic;
    std::vector<std::shared_ptr<Settings::AudioBank>> audioBanks;
    float muteVolume = 1.0f;
    bool isMute = false;
    bool isPause = false;
};

}  // namespace Varko::Audio
