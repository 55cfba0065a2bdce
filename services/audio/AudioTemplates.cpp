/*
 * Registers a builder for each sound channel that gives a root object an `AudioManager` and its
 * mixer group; the mixer is created inside the builder, so no two built objects share one.
 */
#include "services/audio/AudioTemplates.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/audio/AudioManager.h"
#include "services/audio/SoundAssets.h"

namespace Varko::Audio {

namespace {

void Manager(std::string_view path, const char* channel) {
    // The path is copied, but `channel` is kept as a bare pointer, so it must outlive the
    // registration, as a string literal does.
    Engine::Templates::Register(std::string(path), [channel](Engine::GameObject& root) {
        auto mixer = Engine::AudioMixer::Create(std::string(channel) + "Mixer");
        mixer->ExposeParameter(AudioManager::VolumeParameterName, 0.0f);
        root.AddComponent<AudioManager>()->SetMixerGroup(Engine::AudioMixerGroup::Create(std::move(mixer), channel));
    });
}

}  // namespace

void AudioTemplates::RegisterAll() {
    Manager(SoundAssets::SFX_MANAGER, "Sfx");
    Manager(SoundAssets::MUSIC_MANAGER, "Music");
}

}  // namespace Varko::Audio
