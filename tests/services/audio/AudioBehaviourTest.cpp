/*
 * Checks that audio components turn their life cycle and button clicks into sounds. The fixture
 * builds a controller with a bank of three sound events and publishes it through the static view
 * context, which is how components find it. The tests then switch objects on and off or click, and
 * ask the sound manager whether a clip is playing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "services/audio/AudioBank.h"
#include "services/audio/AudioBehaviour.h"
#include "services/audio/AudioButton.h"
#include "services/audio/AudioConfig.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Varko::Audio;

// Offers the audio controller and null for every other service, so the components here have to
// manage without them. It stores a reference, so the controller must outlive it.
class AudioContext final : public Varko::Framework::IViewContext {
public:
    explicit AudioContext(AudioController& audio) : audio(audio) {}
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return nullptr; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    AudioController* AudioOrNull() override { return &audio; }
    AudioController& audio;
};

class AudioBehaviourTest : public VarkoTest::EngineTest {
protected:
    AudioBehaviourTest() {
        Settings::AudioConfig config;
        // The controller gets its managers from templates, so each template must put an
        // AudioManager on its root object.
        config.SfxManager = Engine::Templates::Register("Sfx", [](Engine::GameObject& root) { root.AddComponent<AudioManager>(); });
        config.MusicManager = Engine::Templates::Register("Music", [](Engine::GameObject& root) { root.AddComponent<AudioManager>(); });
        config.DefaultSfxBank = std::make_shared<Settings::AudioBank>();
        config.DefaultMusicBank = std::make_shared<Settings::AudioBank>();
        for (const char* id : {"PushButton", "OpenPopup", "Hum"}) {
            auto event = std::make_shared<Settings::AudioEvent>();
            event->id = id;
            // No frame is stepped in these tests, so a clip stays playing until something stops
            // it.
            event->audioClip = Engine::AudioClip::Create(id, 5.0f);
            config.DefaultSfxBank->items.push_back(event);
        }
        audio.Create(config);
        Varko::Framework::GameBehaviour::SetContext(&context);
    }
    ~AudioBehaviourTest() override {
        // The context is static while the object behind it is a member. This body runs before
        // members are destroyed, so no component is left with a dangling pointer.
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::Templates::Clear();
    }

    static std::shared_ptr<AudioBehaviour::CommandList> Commands(AudioBehaviour::CommandType type, const char* id) {
        auto list = std::make_shared<AudioBehaviour::CommandList>();
        list->commands.push_back(std::make_shared<AudioBehaviour::Command>(AudioBehaviour::Command{type, id, nullptr}));
        return list;
    }
    bool Playing(const std::string& id) {
        AudioManager* sfx = audio.SfxManager();
        // The event found is dereferenced without a check, so `id` must be one of the three in the
        // bank.
        return sfx->IsSoundPlayed(sfx->FindAudioEvent(id)->audioClip);
    }

    // Declared before `context`, which is built from it and must be destroyed first.
    AudioController audio{nullptr};
    AudioContext context{audio};
};

TEST_F(AudioBehaviourTest, CommandListsFollowTheComponentsLifeCycle) {
    auto* object = Engine::GameObject::Create("Window");
    // Inactive while it is set up: on an active object the enabling would happen in AddComponent,
    // before the command lists are assigned.
    object->SetActive(false);
    auto* behaviour = object->AddComponent<AudioBehaviour>();
    behaviour->enableCommands = Commands(AudioBehaviour::CommandType::Play, "OpenPopup");
    behaviour->disableCommands = Commands(AudioBehaviour::CommandType::Stop, "OpenPopup");
    behaviour->audioCommands = Commands(AudioBehaviour::CommandType::Play, "Hum");
    object->SetActive(true);
    EXPECT_TRUE(Playing("OpenPopup"));
    // The list holds one command, so 0 is its one valid index. Both -1 and 1 fall outside and must
    // be ignored without a sound.
    behaviour->DoAudioCommand(-1);
    behaviour->DoAudioCommand(1);
    EXPECT_FALSE(Playing("Hum"));
    behaviour->DoFirstAudioCommand();
    EXPECT_TRUE(Playing("Hum"));
    // Deactivating runs the disable list, whose Stop command ends the sound the enable list had
    // started.
    object->SetActive(false);
    EXPECT_FALSE(Playing("OpenPopup"));
}

TEST_F(AudioBehaviourTest, AudioButtonPlaysOnClickWhileEnabled) {
    auto* object = Engine::GameObject::Create("Button");
    auto* button = object->AddComponent<Engine::Button>();
    auto* sound = object->AddComponent<AudioButton>();
    button->Click();
    EXPECT_TRUE(Playing("PushButton"));
    // Silences the first click, so that the last check can be about the second click alone.
    audio.StopAll();
    sound->SetEnabled(false);
    button->Click();
    EXPECT_FALSE(Playing("PushButton"));
}

}  // namespace
