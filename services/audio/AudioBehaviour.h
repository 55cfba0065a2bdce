#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "services/audio/AudioType.h"

namespace Varko::Audio {

class AudioController;
namespace Settings {
class AudioEvent;
}

/// Lets a scene object play sounds without code: lists of commands run when the component is
/// created, destroyed, enabled and disabled, and indexed commands for animation events and scene
/// bindings. Every command acts on the component's channel, by its event when set, else by id.
class AudioBehaviour : public Framework::GameBehaviour {
public:
    enum class CommandType { None = 0, Play = 1, Stop = 2, FadeIn = 3, FadeOut = 4, FadeOutAll = 5 };

    struct Command {
        CommandType commandType = CommandType::None;
        std::string audioId;
        std::shared_ptr<Settings::AudioEvent> audioEvent;
    };

    /// A list of commands; reading outside 0..Count-1 gives none.
    struct CommandList {
        std::vector<std::shared_ptr<Command>> commands;
        [[nodiscard]] int Count() const { return static_cast<int>(commands.size()); }
        [[nodiscard]] const Command* Get(int index) const {
            return index >= 0 && index < Count() ? commands[static_cast<std::size_t>(index)].get() : nullptr;
        }
    };

    ENGINE_CLONEABLE(AudioBehaviour)

    AudioType audioManagerType = AudioType::Sfx;
    std::shared_ptr<CommandList> awakeCommands;
    std::shared_ptr<CommandList> destroyCommands;
    std::shared_ptr<CommandList> enableCommands;
    std::shared_ptr<CommandList> disableCommands;
    std::shared_ptr<CommandList> audioCommands;

    void Play(const std::string& soundId);
    void Stop(const std::string& soundId);
    void FadeIn(const std::string& soundId);
    void FadeOut(const std::string& soundId);
    /// Fades out every other sound of the channel over 2 seconds.
    void FadeOutAll(const std::string& excludedSoundId);
    /// Runs the command at that index of `audioCommands` (nothing outside the list).
    void DoAudioCommand(int index);
    void DoFirstAudioCommand() { DoAudioCommand(0); }
    void DoSecondAudioCommand() { DoAudioCommand(1); }
    void DoThirdAudioCommand() { DoAudioCommand(2); }

protected:
    void Awake() override { RunCommands(awakeCommands.get()); }
    void OnDestroy() override { RunCommands(destroyCommands.get()); }
    void OnEnable() override { RunCommands(enableCommands.get()); }
    void OnDisable() override { RunCommands(disableCommands.get()); }

private:
    void RunCommands(const CommandList* list);
    void RunCommand(const Command* command);
    [[nodiscard]] static AudioController* ControllerOrNull();
};

}  // namespace Varko::Audio
