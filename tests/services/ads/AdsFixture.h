/*
 * Lets a test play both the server and the advert network around one connected client. Messages go
 * in through the script's Receive and come out in its sent list, and Frame moves both along with
 * the engine. The fake providers only record calls, so an advert opens, fails or closes when the
 * test invokes the matching event. State that outlives a test, such as the IronSource instance and
 * the editor switch, is reset in both constructor and destructor, so tests do not depend on their
 * order.
 */
#pragma once
// The advertising controllers' surroundings: pop-ups over the code-built templates, a server
// client over a scripted link with item helpers, an audio controller with a music channel, the
// analytics pipeline in its logging mode and a scriptable rewarded-video provider.

#include <memory>
#include <string>
#include <vector>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "popups/windows/WindowBaseView.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/TextLabel.h"
#include "platform/ads/IronSource.h"
#include "platform/social/Deferred.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "services/ads/AdsRuntime.h"
#include "services/ads/InterstitialProvider.h"
#include "services/ads/RewardedVideoProvider.h"
#include "services/audio/AudioConfig.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioManager.h"
#include "tests/popups/FactoryFixture.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/services/EventsProbe.h"

namespace VarkoTest {

/// A provider whose availability the test sets and whose events the test raises.
class FakeRewardedProvider final : public Varko::Ads::RewardedVideoProvider {
public:
    // The base class is reset as well, and the count shows that the controller asked for it.
    void Reset() override {
        RewardedVideoProvider::Reset();
        ++resets;
    }
    void Init() override { ++inits; }
    void ValidateIntegration() override { ++validations; }
    bool IsRewardedVideoAvailable() override { return available; }
    // Only the placement is noted. No event follows by itself, so a test must raise the outcome it
    // wants.
    void ShowRewardedVideo(const std::string& placement) override { shown.push_back(placement); }

    bool available = true;
    int inits = 0;
    int resets = 0;
    int validations = 0;
    std::vector<std::string> shown;
};

/// An interstitial provider whose readiness the test sets and whose events the test raises.
class FakeInterstitialProvider final : public Varko::Ads::InterstitialProvider {
public:
    bool IsInterstitialReady() override { return ready; }
    void Init() override { ++inits; }
    void Reset() override { ++resets; }
    void LoadAds() override { ++loads; }
    void ShowAd(const std::string& placement) override { shown.push_back(placement); }

    // Ready from the start, so loading succeeds at once; a test of the waiting or failing paths
    // has to clear this first.
    bool ready = true;
    int inits = 0;
    int resets = 0;
    int loads = 0;
    std::vector<std::string> shown;
};

namespace AdsItems = com::brisenkovald::core::protocol::MsgItems;

// The members below are built before the constructor body runs, so the body can already use the
// client, the mixers and the audio controller. FactoryTest comes first of all and supplies what
// they share, such as the clock.
class AdsTest : public FactoryTest {
protected:
    static constexpr std::int64_t kWho = 4242;

    AdsTest() {
        Platform::Deferred::DropPending();
        Platform::Ads::IronSource::Instance().Reset();
        Varko::Ads::AdsRuntime::SetEditor(false);
        musicMixer->ExposeParameter("Volume", 0.0f);
        sfxMixer->ExposeParameter("Volume", 0.0f);
        // The builder captures this fixture and the mixers it owns, so it must not run after the
        // fixture is gone. The destructor clears the templates for that reason.
        audioConfig.SfxManager = Engine::Templates::Register("Assets/Varko/Audio/SfxManager", [this](Engine::GameObject& root) {
            root.AddComponent<Varko::Audio::AudioManager>()->SetMixerGroup(Engine::AudioMixerGroup::Create(sfxMixer, "Sfx"));
        });
        audioConfig.MusicManager = Engine::Templates::Register("Assets/Varko/Audio/MusicManager", [this](Engine::GameObject& root) {
            root.AddComponent<Varko::Audio::AudioManager>()->SetMixerGroup(
                Engine::AudioMixerGroup::Create(musicMixer, "Music"));
        });
        // Must follow both registrations, because the config passed in carries the two manager
        // templates.
        audio.Create(audioConfig);
        // The command only waits in the buffer until the flush. The script then reports the link
        // as established, and one frame lets the client take notice, so every test body starts
        // connected.
        client.PushCommand(BrisenKovald::Server::ServerCommand_Connect{"game.example", 7000});
        client.FlushCommandBuffer();
        script->Establish();
        Frame();
    }
    ~AdsTest() override {
        // Runs while the members still exist, since the registered builders refer to them.
        Engine::Templates::Clear();
        Platform::Ads::IronSource::Instance().Reset();
        Varko::Ads::AdsRuntime::SetEditor(false);
        Platform::Deferred::DropPending();
    }

    /// One frame of the engine, then the server client's tick and flush.
    void Frame(double seconds = 1.0 / 30.0, int frames = 1) {
        // The time is per frame, not in total: Frame(0.1, 6) advances 0.6 seconds in six steps.
        for (int i = 0; i < frames; ++i) {
            Step(seconds);
            client.Tick();
            // Flushing last lets commands pushed during the engine step or the tick leave within
            // the same frame.
            client.FlushCommandBuffer();
        }
    }

    [[nodiscard]] BrisenKovald::Server::LocalTime Now() const {
        // Taken from the same clock the client runs on, so message times agree with the client's
        // time when a test steps it.
        return BrisenKovald::Server::FromWallTicks(clock->UtcTicks() + clock->LocalOffsetTicks());
    }

    /// Describes the item type as of the class, and creates (or updates) item `id` of it.
    void PutItem(std::int32_t id, std::int32_t type, BrisenKovald::Enums::ItemClass clazz, std::int32_t num1 = 0) {
        auto descs = std::make_shared<com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList>();
        auto* desc = descs->add_descs();
        desc->set_type(type);
        desc->set_item_class(static_cast<std::int32_t>(clazz));
        // The descriptor goes first because it ties the item type to its class; the item that
        // follows refers only to the type.
        script->Receive(descs, Now());
        auto list = std::make_shared<AdsItems::ItemList>();
        list->set_who(kWho);
        auto* record = list->add_changed();
        record->set_id(id);
        record->set_type(type);
        record->set_num1(num1);
        script->Receive(list, Now());
        // The frame delivers both messages, so the item is in place when the call returns. An id
        // already in use updates that item.
        Frame();
    }

    /// The packed 32-bit form of an item unit: type in the high bits, the amount as mantissa.
    [[nodiscard]] static std::int32_t PackedUnit(std::int32_t itemType, std::int32_t amount) {
        // For type 2 and amount 5 this is 2 * 262144 + 5 = 524293. The amount must stay below 1 <<
        // 18, or it would run into the type bits.
        return (itemType << 18) | amount;
    }

    void RemoveItem(std::int32_t id) {
        auto list = std::make_shared<AdsItems::ItemList>();
        list->set_who(kWho);
        // Deletion needs only the id; the list carries no changed records.
        list->add_deleted(id);
        script->Receive(list, Now());
        Frame();
    }

    /// The item actions sent so far, as (item id, choice); actions of this frame leave first.
    [[nodiscard]] std::vector<std::pair<std::int32_t, std::int32_t>> SentActions() {
        // Flush and tick without an engine step, so pending actions are sent but no engine time
        // passes. The script's list is not cleared: a later call returns the earlier actions
        // again.
        client.FlushCommandBuffer();
        client.Tick();
        std::vector<std::pair<std::int32_t, std::int32_t>> actions;
        for (const auto& message : script->sent) {
            // Other messages, such as those of the connection, share the list and are skipped by
            // the cast.
            if (const auto* action = dynamic_cast<const AdsItems::ApplyAction*>(message.get())) {
                actions.emplace_back(action->item(), action->choice());
            }
        }
        return actions;
    }

    [[nodiscard]] static std::shared_ptr<const Varko::Client::ClientConfig> Config(const std::string& json) {
        return std::make_shared<Varko::Client::ClientConfig>(Varko::Client::ClientConfig::FromJsonText(json));
    }

    [[nodiscard]] bool Logged(const std::string& message) const {
        for (const auto& entry : log.entries) {
            // The whole message must match; a part of it is not enough.
            if (entry.message == message) return true;
        }
        return false;
    }

    [[nodiscard]] Varko::Audio::AudioManager& Music() const { return *audio.MusicManager(); }

    // Pop-ups are recognised by their visible text, so a change of wording in the templates has to
    // be repeated here.
    [[nodiscard]] bool WaitingAdsPopUpOpen() { return FindOpen("The video is on its way."); }
    [[nodiscard]] bool NoAdsPopUpOpen() { return FindOpen("No video is available right now."); }

    // Shared with the FakeConnection, which the server owns, so the test can still reach it. It
    // must stay declared before the client, whose initialiser uses it.
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    std::shared_ptr<Engine::AudioMixer> sfxMixer = Engine::AudioMixer::Create("SfxMixer");
    std::shared_ptr<Engine::AudioMixer> musicMixer = Engine::AudioMixer::Create("MusicMixer");
    Varko::Audio::Settings::AudioConfig audioConfig;
    Varko::Audio::AudioController audio{nullptr};
    EventsProbe probe;

private:
    /// Whether a live pop-up not being destroyed shows `message` in one of its labels.
    static bool FindOpen(const std::string& message) {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (root->IsDestroyRequested()) continue;
            auto* window = root->GetComponent<Varko::Core::WindowBaseView>();
            // A window on its way out counts as closed, even though its object still exists.
            if (window == nullptr || window->Hiding()) continue;
            for (auto* label : root->GetComponentsInChildren<Engine::TextLabel>(true)) {
                if (label->Text() == message) return true;
            }
        }
        return false;
    }
};

}  // namespace VarkoTest
