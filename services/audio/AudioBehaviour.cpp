/*
 * Passes sound requests from a scene component on to the audio controller of its view context.
 * Named calls and command lists alike look the controller up at the time of the call and use the
 * component's channel, audioManagerType. The lifecycle hooks run whole lists through RunCommands,
 * while an indexed command goes straight to RunCommand. Without a context or a controller the
 * request is dropped silently.
 */
#include "services/audio/AudioBehaviour.h"

#include "core/views/framework/IViewContext.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioEvent.h"

namespace Varko::Audio {

namespace {
// The manager lets a player that carries an event fade by that event's own fadeDuration, so these
// seconds count for players without one.
constexpr float kFadeOutAllSeconds = 2.0f;
}

AudioController* AudioBehaviour::ControllerOrNull() {
    Framework::IViewContext* context = ContextOrNull();
    return context != nullptr ? context->AudioOrNull() : nullptr;
}

void AudioBehaviour::Play(const std::string& soundId) {
    if (AudioController* audio = ControllerOrNull()) audio->Play(audioManagerType, soundId);
}

void AudioBehaviour::Stop(const std::string& soundId) {
    if (AudioController* audio = ControllerOrNull()) audio->Stop(audioManagerType, soundId);
}

void AudioBehaviour::FadeIn(const std::string& soundId) {
    if (AudioController* audio = ControllerOrNull()) audio->FadeIn(audioManagerType, soundId);
}

void AudioBehaviour::FadeOut(const std::string& soundId) {
    if (AudioController* audio = ControllerOrNull()) audio->FadeOut(audioManagerType, soundId);
}

void AudioBehaviour::FadeOutAll(const std::string& excludedSoundId) {
    if (AudioController* audio = ControllerOrNull()) audio->FadeOutAll(audioManagerType, excludedSoundId, kFadeOutAllSeconds);
}

void AudioBehaviour::DoAudioCommand(int index) {
    // Get answers null outside the list and RunCommand ignores null, so index 2 on a list of two
    // commands does nothing.
    if (audioCommands) RunCommand(audioCommands->Get(index));
}

void AudioBehaviour::RunCommands(const CommandList* list) {
    if (list == nullptr) return;
    for (const auto& command : list->commands) RunCommand(command.get());
}

void AudioBehaviour::RunCommand(const Command* command) {
    if (command == nullptr) return;
    AudioController* audio = ControllerOrNull();
    if (audio == nullptr) return;
    // A set event wins over audioId even when it has no clip to play; the id is not tried as a
    // second choice.
    const Settings::AudioEvent* event = command->audioEvent.get();
    const AudioType type = audioManagerType;
    switch (command->commandType) {
        case CommandType::None: break;
        case CommandType::Play:
            event != nullptr ? (void)audio->Play(type, event) : (void)audio->Play(type, command->audioId);
            break;
        case CommandType::Stop:
            event != nullptr ? (void)audio->Stop(type, event) : (void)audio->Stop(type, command->audioId);
            break;
        case CommandType::FadeIn:
            event != nullptr ? (void)audio->FadeIn(type, event) : (void)audio->FadeIn(type, command->audioId);
            break;
        case CommandType::FadeOut:
            event != nullptr ? (void)audio->FadeOut(type, event) : (void)audio->FadeOut(type, command->audioId);
            break;
        case CommandType::FadeOutAll:
            // Here the event or id names the sound to spare, not the one to fade.
            if (event != nullptr) {
                audio->FadeOutAll(type, event, kFadeOutAllSeconds);
            } else {
                audio->FadeOutAll(type, command->audioId, kFadeOutAllSeconds);
            }
            break;
    }
}

}  // namespace Varko::Audio
