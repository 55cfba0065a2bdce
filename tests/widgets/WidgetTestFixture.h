#pragma once
// A view test with the managers the widgets reach: localisation, the effect hub, sound and the
// default tween manager stepped by the player.

#include <memory>
#include <string>

#include "assets/localization/LocalizationManager.h"
#include "core/views/framework/Contexts.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "services/audio/AudioBank.h"
#include "services/audio/AudioConfig.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "tests/core/views/ViewTestFixture.h"
#include "tests/support/assets/EnglishStrings.h"
#include "tests/support/assets/InMemoryAssets.h"

namespace VarkoTest {

/// The view framework's and the widgets' managers of a widget test; a fixture's own context derives
/// from it and adds its feature's interface.
class WidgetContext : public Varko::Framework::IViewContext, public Varko::Framework::IWidgetContext {
public:
    WidgetContext(FakeViewContext& views, Varko::Framework::Localization::LocalizationManager& localization,
                  Varko::Effects::EffectSystem& effects, Varko::Audio::AudioController& audio)
        : views(views), localization(localization), effects(effects), audio(audio) {}

    Varko::Focus::FocusManager* FocusManagerOrNull() override { return views.FocusManagerOrNull(); }
    Varko::Core::Counters* CountersOrNull() override { return views.CountersOrNull(); }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId id) override { return views.ChannelOrNull(id); }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Audio::AudioController* AudioOrNull() override { return &audio; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return &localization; }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return &effects; }

private:
    FakeViewContext& views;
    Varko::Framework::Localization::LocalizationManager& localization;
    Varko::Effects::EffectSystem& effects;
    Varko::Audio::AudioController& audio;
};

/// The base of a fixture's own context over another fixture's view and widget contexts: it
/// hands on their managers (no price catalogue) and the derived context adds its feature's
/// interface.
class ForwardingWidgetContext : public Varko::Framework::IViewContext, public Varko::Framework::IWidgetContext {
public:
    ForwardingWidgetContext(FakeViewContext& views, Varko::Framework::IWidgetContext& widgets) : views(views), widgets(widgets) {}

    Varko::Focus::FocusManager* FocusManagerOrNull() override { return views.FocusManagerOrNull(); }
    Varko::Core::Counters* CountersOrNull() override { return views.CountersOrNull(); }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId id) override { return views.ChannelOrNull(id); }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return widgets.LocalizationOrNull(); }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return widgets.EffectSystemOrNull(); }

private:
    FakeViewContext& views;
    Varko::Framework::IWidgetContext& widgets;
};

class WidgetTest : public ViewTest {
protected:
    WidgetTest() {
        Varko::Testing::LoadEnglishStrings(assets, localization, {{"coins.tip", "Coins"}});

        Varko::Audio::Settings::AudioConfig audioConfig;
        audioConfig.SfxManager = Engine::Templates::Register(
            "Sfx", [](Engine::GameObject& root) { root.AddComponent<Varko::Audio::AudioManager>(); });
        audioConfig.MusicManager = Engine::Templates::Register(
            "Music", [](Engine::GameObject& root) { root.AddComponent<Varko::Audio::AudioManager>(); });
        audioConfig.DefaultSfxBank = std::make_shared<Varko::Audio::Settings::AudioBank>();
        audioConfig.DefaultMusicBank = std::make_shared<Varko::Audio::Settings::AudioBank>();
        for (const char* id : {"Tick"}) {
            auto event = std::make_shared<Varko::Audio::Settings::AudioEvent>();
            event->id = id;
            event->audioClip = Engine::AudioClip::Create(id, 5.0f);
            audioConfig.DefaultSfxBank->items.push_back(event);
        }
        audio.Create(audioConfig);

        Engine::TweenManager::Default().AttachToPlayer(*player);
        Varko::Framework::GameBehaviour::SetContext(&widgets);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(widgets);
    }
    ~WidgetTest() override {
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        DestroyScene();
        Engine::Templates::Clear();
    }

    /// The tweens and the scene go: a derived fixture calls it first in its destructor, so its
    /// views let go of the models it holds before they go.
    void DestroyScene() {
        Engine::TweenManager::Default().KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
        player.reset();
    }

    bool Playing(const std::string& id) {
        Varko::Audio::AudioManager* sfx = audio.SfxManager();
        return sfx != nullptr && sfx->IsSoundPlayed(sfx->FindAudioEvent(id)->audioClip);
    }
    std::size_t Errors() const { return log.Count(Engine::LogType::Error); }

    Varko::Testing::InMemoryAssets assets;
    Engine::StoredSettings settings;
    Varko::Framework::Localization::LocalizationManager localization{
        assets, settings, Varko::Framework::Localization::SystemLanguage::English};
    Varko::Effects::EffectSystem effects;
    Varko::Audio::AudioController audio{nullptr};
    WidgetContext widgets{context, localization, effects, audio};
};

}  // namespace VarkoTest
