#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "services/audio/AudioType.h"

namespace Varko::Core {
class ConfigManager;
}

namespace Varko::Audio {

class AudioManager;
class AudioPlayer;
namespace Settings {
class AudioConfig;
class AudioEvent;
}  // namespace Settings

/// The entry point of sound for the whole client: creates the effects and music managers from
/// the audio configuration and routes every request to the manager of its channel. With no
/// manager for a channel every operation on it does nothing and answers null or false.
///
/// Made once by the game context; `Create` at every start-up rebuilds both managers, kept across
/// scene loads. Main thread only.
class AudioController final {
public:
    /// `configManager` may be null (then `Create()` does nothing; `Create(config)` still works).
    explicit AudioController(Core::ConfigManager* configManager);
    ~AudioController();
    AudioController(const AudioController&) = delete;
    AudioController& operator=(const AudioController&) = delete;

    /// Reads the audio configuration (throws `AssetNotFoundException` when no loaded bundle holds
    /// it) and (re)creates both managers.
    void Create();
    void Create(const Settings::AudioConfig& config);

    [[nodiscard]] AudioManager* SfxManager() const;
    [[nodiscard]] AudioManager* MusicManager() const;
    [[nodiscard]] AudioManager* GetManager(AudioType type) const;

    AudioPlayer* Play(AudioType type, const std::string& soundId);
    AudioPlayer* Play(AudioType type, const Settings::AudioEvent* audioEvent);
    bool Stop(AudioType type, const std::string& soundId);
    bool Stop(AudioType type, const Settings::AudioEvent* audioEvent);
    AudioPlayer* FadeIn(AudioType type, const std::string& soundId);
    AudioPlayer* FadeIn(AudioType type, const Settings::AudioEvent* audioEvent);
    bool FadeOut(AudioType type, const std::string& soundId);
    bool FadeOut(AudioType type, const Settings::AudioEvent* audioEvent);
    bool FadeOut(AudioType type, AudioPlayer* player);
    void FadeOutAll(AudioType type, const std::string& excludedSoundId, float fadeDurationSeconds);
    void FadeOutAll(AudioType type, const Settings::AudioEvent* excludedEvent, float fadeDurationSeconds);
    /// Stops every player of both channels (their handlers dropped first).
    void StopAll();
    bool StopAll(AudioType type);

private:
    Engine::Ref<AudioManager> sfxManager;
    Engine::Ref<AudioManager> musicManager;
    Core::ConfigManager* configManager;
};

}  // namespace Varko::Audio
