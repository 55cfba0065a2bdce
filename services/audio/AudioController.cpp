/*
 * Routes sound requests to one of two managers, effects or music, and builds both from the
 * configuration. Create has to run before requests have an effect; until then, or when a template
 * yields no manager, GetManager gives null and the forwarding methods do nothing. The managers sit
 * on scene objects of their own and are held by references that can turn empty, so a request
 * fetches its manager anew and tests it.
 */
#include "services/audio/AudioController.h"

#include "assets/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioConfig.h"
#include "services/audio/AudioManager.h"
#include "services/audio/AudioPlayer.h"

namespace Varko::Audio {

namespace {

// Destroys the old manager's object, then makes the channel's manager from its template.
Engine::Ref<AudioManager> Rebuild(Engine::Ref<AudioManager>& current, const Engine::Ref<Engine::GameObject>& templ,
                                  const char* name, const std::shared_ptr<Settings::AudioBank>& bank) {
    // The whole object goes, not just the component, because the manager was instantiated together
    // with an object of its own.
    if (AudioManager* old = current.Get()) Engine::Object::Destroy(&old->GetGameObject());
    // Emptied through the reference before anything new is made, so the controller's field does
    // not name the destroyed manager if a later step throws.
    current = Engine::Ref<AudioManager>();
    const Engine::GameObject* prototype = templ.Get();
    if (prototype == nullptr) return {};
    Engine::GameObject* copy = Engine::Object::Instantiate(*prototype);
    if (copy == nullptr) return {};
    AudioManager* manager = copy->GetComponent<AudioManager>();
    if (manager == nullptr) return {};
    // Without this a scene load would take the manager away and leave the channel without one
    // until the next Create.
    Engine::Object::DontDestroyOnLoad(copy);
    copy->SetName(name);
    // Goes behind the banks copied from the template, and lookup takes the first match, so for the
    // same id a template bank wins over the default one.
    manager->AddBank(bank);
    return Engine::Ref<AudioManager>(manager);
}

}  // namespace

// The pointer is kept but not owned, so the configuration manager must still exist whenever
// Create() is called.
AudioController::AudioController(Core::ConfigManager* configManager) : configManager(configManager) {}

AudioController::~AudioController() = default;

void AudioController::Create() {
    if (configManager == nullptr) return;
    const std::shared_ptr<Settings::AudioConfig> config = configManager->GetAudioConfig<Settings::AudioConfig>();
    // Without a configuration the managers of an earlier Create stay as they are.
    if (config) Create(*config);
}

void AudioController::Create(const Settings::AudioConfig& config) {
    sfxManager = Rebuild(sfxManager, config.SfxManager, "Sfx", config.DefaultSfxBank);
    musicManager = Rebuild(musicManager, config.MusicManager, "Music", config.DefaultMusicBank);
}

AudioManager* AudioController::SfxManager() const { return sfxManager.Get(); }

AudioManager* AudioController::MusicManager() const { return musicManager.Get(); }

AudioManager* AudioController::GetManager(AudioType type) const {
    switch (type) {
        case AudioType::Sfx: return sfxManager.Get();
        case AudioType::Music: return musicManager.Get();
    }
    return nullptr;
}

AudioPlayer* AudioController::Play(AudioType type, const std::string& soundId) {
    AudioManager* manager = GetManager(type);
    // Null also comes back from a working manager: for an empty or unknown id, or for a `single`
    // sound that is already playing.
    return manager != nullptr ? manager->Play(soundId) : nullptr;
}

AudioPlayer* AudioController::Play(AudioType type, const Settings::AudioEvent* audioEvent) {
    AudioManager* manager = GetManager(type);
    return manager != nullptr ? manager->Play(audioEvent) : nullptr;
}

bool AudioController::Stop(AudioType type, const std::string& soundId) {
    AudioManager* manager = GetManager(type);
    return manager != nullptr && manager->Stop(soundId);
}

bool AudioController::Stop(AudioType type, const Settings::AudioEvent* audioEvent) {
    AudioManager* manager = GetManager(type);
    return manager != nullptr && manager->Stop(audioEvent);
}

AudioPlayer* AudioController::FadeIn(AudioType type, const std::string& soundId) {
    AudioManager* manager = GetManager(type);
    return manager != nullptr ? manager->FadeIn(soundId) : nullptr;
}

AudioPlayer* AudioController::FadeIn(AudioType type, const Settings::AudioEvent* audioEvent) {
    AudioManager* manager = GetManager(type);
    return manager != nullptr ? manager->FadeIn(audioEvent) : nullptr;
}

bool AudioController::FadeOut(AudioType type, const std::string& soundId) {
    AudioManager* manager = GetManager(type);
    return manager != nullptr && manager->FadeOut(soundId);
}

bool AudioController::FadeOut(AudioType type, const Settings::AudioEvent* audioEvent) {
    AudioManager* manager = GetManager(type);
    return manager != nullptr && manager->FadeOut(audioEvent);
}

bool AudioController::FadeOut(AudioType type, AudioPlayer* player) {
    AudioManager* manager = GetManager(type);
    // False as well for a player without an event, since the manager reads the fade time from it.
    return manager != nullptr && manager->FadeOut(player);
}

void AudioController::FadeOutAll(AudioType type, const std::string& excludedSoundId, float fadeDurationSeconds) {
    if (AudioManager* manager = GetManager(type)) manager->FadeOutAll(excludedSoundId, fadeDurationSeconds);
}

void AudioController::FadeOutAll(AudioType type, const Settings::AudioEvent* excludedEvent, float fadeDurationSeconds) {
    if (AudioManager* manager = GetManager(type)) manager->FadeOutAll(excludedEvent, fadeDurationSeconds);
}

void AudioController::StopAll() {
    StopAll(AudioType::Sfx);
    StopAll(AudioType::Music);
}

bool AudioController::StopAll(AudioType type) {
    AudioManager* manager = GetManager(type);
    if (manager == nullptr) return false;
    manager->StopAll();
    // True says that the channel has a manager, even if nothing was playing.
    return true;
}

}  // namespace Varko::Audio
