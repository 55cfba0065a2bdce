/*
 * Lets tests run the real console, pop-up factory and server client without a network or a whole
 * game. ConsoleTest owns these parts and hands them to the console through ConsoleContext, which
 * also writes down what the console asks of the application. Each Frame() steps the engine first
 * and the client after it, so a command typed in a frame has its message in the script when the
 * frame ends. Tests therefore give input, let frames pass and then read the script's messages or
 * the context's records.
 */
#pragma once
// The developer console over a scripted link: the console's context hands it the server client,
// the peer permissions and a pop-up factory whose bundle names the console's template; the root's
// own operations (connection, restart) are recorded.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/bundles/Sprite.h"
#include "cheats/console/CheatConsoleContext.h"
#include "cheats/console/CheatPopup.h"
#include "cheats/console/CheatTemplates.h"
#include "core/actions/ActionQueue.h"
#include "core/client.pb.h"
#include "core/client/ServerClient.h"
#include "core/config/PeerInfo.h"
#include "core/counters/Counters.h"
#include "engine/Input.h"
#include "engine/ui/InputField.h"
#include "engine/scene/SceneManager.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "services/storage/MemoryStorage.h"
#include "tests/core/views/ViewTestFixture.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/assets/InMemoryAssets.h"

namespace VarkoTest {

// Serves as both contexts the console needs: the view side passes on to the shared fake, and the
// cheat side offers the few services these tests use. The others are null, so a command that needs
// one of them has nothing to work on here. The pointers it gives out are not owned.
class ConsoleContext final : public Varko::Framework::IViewContext, public Varko::Cheats::ICheatConsoleContext {
public:
    // Keeps a reference only, so the view context has to outlive this object.
    explicit ConsoleContext(FakeViewContext& views) : views(views) {}

    Varko::Focus::FocusManager* FocusManagerOrNull() override { return views.FocusManagerOrNull(); }
    Varko::Core::Counters* CountersOrNull() override { return views.CountersOrNull(); }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId id) override { return views.ChannelOrNull(id); }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }

    // Null until ConsoleTest's constructor has set it; the same holds for the peer information and
    // the pop-up factory.
    Varko::Client::ServerClient* CheatClientOrNull() override { return client; }
    const Varko::Core::PeerInfo* CheatPeerInfoOrNull() override { return peer; }
    Varko::Bandit::BanditManager* CheatBanditOrNull() override { return nullptr; }
    Varko::Features::IChallenges* CheatChallengesOrNull() override { return nullptr; }
    Varko::Locations::LocationManager* CheatLocationsOrNull() override { return nullptr; }
    const Varko::Core::LogStats* CheatLogStatsOrNull() override { return nullptr; }
    Varko::Framework::Bundles::BundleManager* CheatBundlesOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* CheatLocalizationOrNull() override { return nullptr; }
    Varko::Core::GameSpeedupController* CheatSpeedupOrNull() override { return nullptr; }
    Varko::Core::PopUpFactory* CheatPopUpFactoryOrNull() override { return factory; }
    Varko::Framework::ScreenTimeManager* CheatScreenTimeOrNull() override { return nullptr; }
    Varko::Features::IScreenNavigation* CheatNavigationOrNull() override { return nullptr; }
    Varko::Shop::ShopController* CheatShopOrNull() override { return nullptr; }
    Varko::Offers::OfferController* CheatOffersOrNull() override { return nullptr; }
    Varko::CascadeOffers::CascadeOfferController* CheatCascadeOrNull() override { return nullptr; }
    Varko::Tutorial::TutorialManager* CheatTutorialOrNull() override { return nullptr; }
    Varko::Tutorial::HintManager* CheatHintsOrNull() override { return nullptr; }
    Varko::Effects::EffectSystem* CheatEffectsOrNull() override { return nullptr; }
    Varko::Settings::GameSettings* CheatSettingsOrNull() override { return nullptr; }
    Varko::Ads::RewardedVideo* CheatRewardedVideoOrNull() override { return nullptr; }
    Varko::GoogleGames::GoogleGamesManager* CheatGoogleGamesOrNull() override { return nullptr; }
    // Storage is held by value and is present from the start, so device ids and the logon mode
    // last as long as the test.
    Varko::Services::ExternalStorage* CheatStorageOrNull() override { return &storage; }

    std::string CheatVersion() override { return "1.2.3-dev"; }
    std::int64_t CheatMyId() override { return 4242; }
    // An unset id is reported by an exception and not by a value such as 0, so the console has to
    // catch it. With 77 set, the call returns 77.
    std::int64_t CheatEnvironmentUserId() override {
        if (!environmentUserId) throw std::runtime_error("no environment");
        return *environmentUserId;
    }
    bool CheatDeveloperBuild() override { return developerBuild; }
    std::string CheatDeveloperHost() override { return "127.0.0.1"; }
    // An empty connection is recorded as an entry too. That keeps a request to clear the
    // connection apart from no request at all.
    void CheatSetConnection(const std::optional<Varko::Cheats::CheatConnection>& connection) override {
        connections.push_back(connection);
    }
    void CheatSetTokenOverride(std::string token) override { tokens.push_back(std::move(token)); }
    void CheatSetReferrerId(const std::string& id) override { referrers.push_back(id); }
    void CheatSetVersionSuffix(const std::string& suffix) override { suffixes.push_back(suffix); }
    // Restart and quit only count. The test goes on afterwards and can compare the numbers.
    void CheatRestart() override { ++restarts; }
    void CheatQuit() override { ++quits; }

    Varko::Services::MemoryStorage storage;
    Varko::Client::ServerClient* client = nullptr;
    Varko::Core::PeerInfo* peer = nullptr;
    Varko::Core::PopUpFactory* factory = nullptr;
    // Empty means that there is no environment, which is the starting state of each test.
    std::optional<std::int64_t> environmentUserId;
    // On by default; a test of release behaviour has to switch it off.
    bool developerBuild = true;
    std::vector<std::optional<Varko::Cheats::CheatConnection>> connections;
    std::vector<std::string> tokens;
    std::vector<std::string> referrers;
    std::vector<std::string> suffixes;
    int restarts = 0;
    int quits = 0;

private:
    FakeViewContext& views;
};

// Base for tests of the console. Its constructor installs process-wide state (the behaviour
// context, templates, the sound hook and the console's statics) and its destructor takes that
// state down again, so two of these must not exist at once.
class ConsoleTest : public ViewTest {
protected:
    ConsoleTest() {
        // History, last tab and notification counter are static, so they are cleared before any
        // console can read them, and once more in the destructor.
        Varko::Cheats::CheatPopup::ResetStatics();
        // The window's show and hide sounds play nothing here.
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        Varko::Cheats::CheatTemplates::RegisterTemplates();
        // The factory finds a window through an asset at this path, and the asset in turn names
        // the template. The same path is used for both, so the lookup ends at the template
        // registered above.
        const std::string path = Varko::Core::PopUpFactory::BundleTemplatePath(Varko::Cheats::CheatPopup::TEMPLATE);
        auto reference = std::make_shared<Varko::Framework::Bundles::TemplateReference>();
        reference->templatePath = path;
        assets.Put(path, reference);
        console.client = &client;
        console.peer = &peer;
        console.factory = &factory;
        // Has to come after the three pointers are set, since the console reads its services
        // through this global context.
        Varko::Framework::GameBehaviour::SetContext(&console);
        // The connect command is only queued until the flush. The script may establish the link
        // after that, and the closing frame lets the client take notice, so tests begin connected.
        client.PushCommand(BrisenKovald::Server::ServerCommand_Connect{"game.example", 7000});
        client.FlushCommandBuffer();
        script->Establish();
        Frame();
    }
    ~ConsoleTest() override {
        // The console goes with the scene, before the managers it reads.
        player.reset();
        // Comes after the scene is gone, so objects being destroyed can still reach their context.
        // The client, the factory and the other members live on until this body has ended.
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::Templates::Clear();
        Engine::Input::Reset();
        Varko::Cheats::CheatPopup::ResetStatics();
        // Removes the silent sound hook that the constructor installed.
        Varko::Core::GameLinks::Reset();
    }

    /// One frame of the engine and the link.
    void Frame(double seconds = 0.1) {
        // The order matters: the engine step may queue commands, the tick handles what the link
        // has received, and the flush sends what has been queued by then.
        Step(seconds);
        client.Tick();
        client.FlushCommandBuffer();
    }
    // Times add up frame by frame: five frames at the default make 0.5 s.
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    // Grants or withdraws the permission the way a server does, by a received message, so
    // PeerInfo's own handling is part of the test. The last frame delivers it; without that frame
    // the console would still see the old state.
    void AllowCheats(bool allowed) {
        auto permissions = std::make_shared<com::brisenkovald::core::protocol::MsgClient::PeerPermissions>();
        permissions->set_cheats(allowed);
        // The message is stamped with the test clock's local wall time, UTC plus offset, converted
        // to the server's time type.
        script->Receive(permissions, BrisenKovald::Server::FromWallTicks(clock->UtcTicks() + clock->LocalOffsetTicks()));
        Frame();
    }
    /// Presses and releases a key within one frame.
    void Press(Engine::KeyCode key) {
        // Both events are queued before the frame, so no key stays held into later frames.
        Engine::Input::QueueKey(key, true);
        Engine::Input::QueueKey(key, false);
        Frame();
    }
    /// Opens the console with the back-quote key and lets it start.
    Varko::Cheats::CheatPopup& Open() {
        // Works only if the gesture has been started, since that is what listens for the key. With
        // a console already open, the existing one is returned.
        Press(Engine::KeyCode::BackQuote);
        Frame();
        Varko::Cheats::CheatPopup* popup = Varko::Cheats::CheatPopup::PopupOrNull();
        if (popup == nullptr) throw std::runtime_error("no console");
        return *popup;
    }
    /// Types a line into the open console's command line and presses Return.
    void Type(const std::string& line) {
        // Replaces whatever the field held. A console must be open, because the pointer is used as
        // it comes.
        Varko::Cheats::CheatPopup::PopupOrNull()->inputField->SetText(line);
        Press(Engine::KeyCode::Return);
    }
    /// The messages sent of type T, serialized.
    template <typename T>
    std::vector<std::string> Sent() const {
        // Keeps the order of sending. The script's list grows through the whole test, so earlier
        // messages are included unless the test clears it.
        std::vector<std::string> bytes;
        for (const auto& message : script->sent) {
            if (dynamic_cast<const T*>(message.get()) != nullptr) bytes.push_back(message->SerializeAsString());
        }
        return bytes;
    }

    // The members below are built in this order and destroyed in reverse, and later ones hold
    // references to earlier ones: the queue to the counters, the factory to both, the peer
    // information to the client. Moving one above what it uses would hand out a reference to an
    // object not yet built.
    Varko::Testing::InMemoryAssets assets;
    Varko::Core::Counters counters;
    Varko::Core::ActionQueue queue{counters};
    // The configuration callback returns an empty pointer: no game configuration is loaded in
    // these tests.
    Varko::Core::PopUpFactory factory{assets, [] { return std::shared_ptr<Varko::Core::GameConfig>(); }, queue, counters};
    // Shared with the fake connection, which the client owns through the server. The test keeps
    // its own hold to feed in messages and read the sent ones.
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)), clock};
    Varko::Core::PeerInfo peer{client};
    ConsoleContext console{context};
};

}  // namespace VarkoTest
