#pragma once
// The whole client started through its two hooks against peers of our own on 127.0.0.1: the
// server-selection endpoint, the bundle resource server and the game server, stepped frame by
// frame on a manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/bundles/BundleFile.h"
#include "assets/bundles/Hash128.h"
#include "challenges/tournament/TournamentTemplates.h"
#include "shop/cascade/CascadeOfferConfig.h"
#include "shop/cascade/CascadeTemplates.h"
#include "shop/contracts/ContractOfferConfig.h"
#include "shop/contracts/ContractTemplates.h"
#include "shop/windows/ShopConfig.h"
#include "shop/windows/ShopWindowTemplates.h"
#include "assets/localization/LocalizationManager.h"
#include "core/client.pb.h"
#include "core/client/ServerClient.h"
#include "assets/config/ConfigManager.h"
#include "game/Game.h"
#include "game/GameContext.h"
#include "game/GameDirector.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "game/loading/LoadingMonitor.h"
#include "game/loading/StartupTemplates.h"
#include "assets/config/CollectingConfig.h"
#include "minigames/collecting/templates/CollectingTemplates.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "minigames/varkowheel/templates/VarkoWheelTemplates.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "game/popups/PopUpCatalogue.h"
#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/ecs/World.h"
#include "engine/http/Http.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "hud/navigation/NavigationManager.h"
#include "hud/navigation/templates/NavigationTemplates.h"
#include "slot/machine/BanditManager.h"
#include "slot/screen/BanditTemplates.h"
#include "services/audio/SoundAssets.h"
#include "engine/SystemInfo.h"
#include "engine/tween/Tween.h"
#include "platform/ads/IronSource.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/haptics/Haptics.h"
#include "platform/publisher/Kvol.h"
#include "platform/share/ShareSheet.h"
#include "platform/social/FacebookSdk.h"
#include "peers/network/LoopbackPeer.h"
#include "peers/network/RsaKeyPair.h"
#include "peers/resources/ResourceServer.h"
#include "peers/web/LoopbackWebBackend.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Varko::Framework::Bundles::BundlePacker;
using Varko::Framework::Bundles::Hash128;

/// The object's names from its root down, joined by '/', for a failure's message.
inline std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::GameObject* up = object.Parent(); up != nullptr; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

inline std::shared_ptr<BrisenKovald::Network::Loopback::RsaKeyPair> SharedServerKey() {
    static auto key = BrisenKovald::Network::Loopback::RsaKeyPair::Generate(2048);
    return key;
}

class GameTest : public EngineTest {
protected:
    static constexpr const char* kVersion = "t1";

    GameTest() {
        // As the executable sets up its player: HTTP, the entity world and the tweens.
        Engine::Http::AttachTo(*player);
        Engine::World::SetDefault(world.get());
        world->AttachToPlayer(*player);
        Engine::TweenManager::Default().AttachToPlayer(*player);
        ResetStandIns();
        Engine::SystemInfo::Current().systemMemorySize = 4000;
        // Parameterised test names hold a '/', which must not become a subfolder.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        root = fs::temp_directory_path() / ("varko-game-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(root);
        Engine::Application::SetDataDirectory(root / "data");
        Engine::StoredSettings::Shared().Open(root / "data");
        Engine::StoredSettings::Shared().DeleteAll();
        // As the executable does: the settings of a frame are saved at its end.
        Engine::StoredSettings::Shared().AttachTo(*player);

        session.serverPublicKeyXml = SharedServerKey()->PublicXml();
        session.headerCheckConstant = 0x5A17C0DEU;
        session.reconnectMagic = 0x0BADF00DU;
        peer = std::make_unique<BrisenKovald::Network::Loopback::LoopbackPeer>(session, SharedServerKey());
        peer->echo = false;

        WriteBundles();
        Varko::Testing::LoginEnvironment environment = web.Environment();
        environment.host = "127.0.0.1";
        environment.ports = {"tcp:" + std::to_string(peer->Port()), "tcp:1"};
        environment.externalResourcesBaseUrl = resources.BaseUrl();
        web.SetLoginEnvironment(environment);

        Varko::Core::StartupTemplates::RegisterClient();
        Engine::SceneManager::RegisterScene(1, "Other", [] {});
    }

    /// Every composed-client test drives views: one that sets a parameter or plays a state its
    /// animator's controller lacks changes nothing the player sees, and the engine only warns.
    void TearDown() override {
        std::set<std::string> reported;
        for (const auto& entry : log.entries) {
            if (entry.type != Engine::LogType::Warning || entry.message.rfind("[Animator]", 0) != 0) continue;
            if (reported.insert(entry.message).second) ADD_FAILURE() << "a view asks its animator for what it lacks: " << entry.message;
        }
        EngineTest::TearDown();
    }

    ~GameTest() override {
        ShutDownClient();
        Varko::Core::GameLinks::Reset();
        peer.reset();
        Engine::SceneManager::ClearScenes();
        Engine::Templates::Clear();
        Engine::SortingLayer::Reset();
        Engine::StoredSettings::Shared().Close();
        ResetStandIns();
        fs::remove_all(root);
    }

    /// Ends the composed client. The world's systems hold managers of the context, and the scene
    /// objects' hooks reach the context: both go before it. Calling it again does nothing more.
    void ShutDownClient() {
        Engine::Http::AbortAll();
        Engine::TweenManager::Default().KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
        world.reset();
        Engine::World::SetDefault(nullptr);
        player.reset();
        Varko::Game::Shutdown();
    }

    /// The platform SDKs' stand-ins keep what the client told them: each test starts afresh.
    static void ResetStandIns() {
        Platform::FacebookSdk::Instance().Reset();
        Platform::Ads::IronSource::Instance().Reset();
        Platform::Publisher::Kvol::Instance().Reset();
        Platform::EngineAnalytics::Reset();
        Platform::Clipboard::Instance().Reset();
        Platform::ShareSheet::Instance().ClearRequests();
        Platform::Haptics::Instance().Reset();
        Engine::AudioSource::ClearStarts();
    }

    // Bundles: "bundles" (manifest) and "base" shipped, "startup" on the resource server. -------------

    static std::string StringTable(const std::string& key, const std::string& value) {
        return Json{{"$type", "StringContainer"}, {"items", {{"keys", {key}}, {"values", {value}}}}}.dump();
    }

    std::string BaseBundle() const {
        using Varko::Framework::Localization::LocalizationManager;
        const std::string locale = "Assets/Varko/_Common/Localization/Locales/en.asset";
        BundlePacker packer;
        packer.AddDataAsset(locale, Json{{"$type", "LocaleDesc"}, {"id", "en"}, {"ietfLanguageTag", "en-US"},
                                         {"isoLanguageCode", "en"}}
                                        .dump());
        packer.AddDataAsset(LocalizationManager::CONFIG_PATH,
                            Json{{"$type", "LocalizationConfig"}, {"defaultLocale", {{"$ref", locale}}}}.dump());
        packer.AddDataAsset(std::string(LocalizationManager::FALLBACK_STRINGS_PATH) + "en.asset",
                            StringTable("ui.loading", "Loading"));
        Json gameConfig = {{"$type", "GameConfig"}};
        for (const std::string_view field : Varko::Core::PopUpCatalogue::ConfigFields()) {
            gameConfig[std::string(field)] = Varko::Core::PopUpTemplates::ConfigTemplatePath(field);
        }
        packer.AddDataAsset(std::string(Varko::Core::ConfigManager::GAME_CONFIG_PATH), gameConfig.dump());
        for (const std::string_view relative : Varko::Core::PopUpCatalogue::BundlePaths()) {
            packer.AddTemplate(Varko::Core::PopUpFactory::BundleTemplatePath(relative));
        }
        packer.AddTemplate(Varko::Core::GameDirector::CurtainPath);
        packer.AddDataAsset(std::string(Varko::Shop::ShopConfig::PATH), Varko::Shop::ShopWindowTemplates::ConfigJson());
        packer.AddDataAsset(std::string(Varko::CascadeOffers::Settings::CascadeOfferConfig::PATH),
                            Varko::CascadeOffers::CascadeTemplates::ConfigJson());
        packer.AddDataAsset(std::string(Varko::ContractOffers::Settings::ContractOfferConfig::PATH),
                            Varko::ContractOffers::ContractTemplates::ConfigJson());
        packer.AddDataAsset(std::string(Varko::Core::ConfigManager::TOURNAMENT_LEAGUES_PATH),
                            Varko::Tournament::TournamentTemplates::LeaguesJson());
        packer.AddDataAsset(Varko::Collecting::Settings::CollectingConfig::PATH, Varko::Collecting::Templates::CollectingTemplates::ConfigJson());
        packer.AddDataAsset(Varko::VarkoWheel::VarkoWheelController::PATH, Varko::VarkoWheel::Templates::VarkoWheelTemplates::ConfigJson());
        // The tutorial's configuration, which start-up requires: no steps.
        packer.AddDataAsset("Assets/Varko/Tutorial/Tutorial.asset",
                            Json{{"$type", "TutorialConfig"}, {"stepList", Json::array()}, {"purchaseStepList", Json::array()}}.dump());
        for (const std::string_view path : Varko::Navigation::NavigationTemplates::BaseBundlePaths()) {
            packer.AddTemplate(std::string(path));
        }
        for (const auto& [path, templatePath] : baseTemplates) packer.AddTemplate(path, templatePath);
        for (const auto& [path, json] : baseDataAssets) packer.AddDataAsset(path, json);
        // The sound and vibration configurations, which start-up requires, as the program ships them.
        if (shipSoundAssets) {
            for (const auto& entry : Varko::Audio::SoundAssets::Entries()) packer.AddDataAsset(entry.path, entry.json);
        }
        return packer.Pack();
    }

    static std::string StartupBundle() {
        BundlePacker packer;
        packer.AddDataAsset(std::string(Varko::Framework::Localization::LocalizationManager::STRINGS_PATH) + "en.asset",
                            StringTable("ui.loading", "Loading"));
        return packer.Pack();
    }

    static void WriteFile(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    /// The slot-machine bundle of the location "Harbour": its screen is the slot screen's.
    static std::string BanditBundle() {
        BundlePacker packer;
        packer.AddTemplate(Varko::Navigation::NavigationTemplates::BanditScreenPath("Harbour"), Varko::Bandit::BanditTemplates::SCREEN);
        return packer.Pack();
    }

    void WriteBundles() {
        const std::string base = BaseBundle();
        const std::string startup = StartupBundle();
        const std::string bandit = BanditBundle();
        std::vector<BundlePacker::ManifestBundle> list = {{"base", Hash128::Compute(base).ToString(), {}},
                                                          {"startup", Hash128::Compute(startup).ToString(), {}},
                                                          {"bandit_Harbour", Hash128::Compute(bandit).ToString(), {}}};
        for (const auto& [name, bytes] : externalBundles) list.push_back({name, Hash128::Compute(bytes).ToString(), {}});
        BundlePacker manifest;
        manifest.AddDataAsset("AssetBundleManifest.json", BundlePacker::ManifestJson(list));
        // Both art scales get the same bundles: the device facts choose which the client reads.
        const std::string external = std::string("/externalbundles/") + kVersion + "_android/";
        for (const char* scale : {"2x", "3x"}) {
            const fs::path internal = root / "streaming" / "internalbundles" / (std::string(kVersion) + "_android") / scale;
            WriteFile(internal / "bundles", manifest.Pack());
            WriteFile(internal / "base", base);
            resources.PutFile(external + scale + "/startup", startup);
            resources.PutFile(external + scale + "/bandit_Harbour", bandit);
            for (const auto& [name, bytes] : externalBundles) resources.PutFile(external + scale + "/" + name, bytes);
        }
        resources.PutFile(external + "hashes.json", BundlePacker::HashListJson(list));
    }

    Varko::GameOptions Options() const {
        Varko::GameOptions options;
        options.session = session;
        options.serverSelectionUrl = web.SelectionUrl();
        options.streamingAssetsPath = root / "streaming";
        options.bundleConfig.bundleVersion = kVersion;
        options.bundleConfig.internalBundles = {"bundles", "base"};
        options.bundleConfig.startupBundles = {"startup"};
        options.bundleConfig.dontReloadOnRestart = {"base"};
        options.clock = clock;
        return options;
    }

    /// Both hooks, with the first scene loaded between them.
    void StartGame(int firstScene = 0) {
        Varko::Game::Configure(Options());
        Varko::Game::OnBeforeFirstSceneLoad();
        Engine::SceneManager::LoadScene(firstScene);
        (void)Varko::Game::OnAfterFirstSceneLoad();
    }

    // Frames ------------------------------------------------------------------------------------------

    /// One frame of `seconds`, with the game server's step and its scripted answers. What the
    /// peer writes reaches this frame's tick, as it would after the pause between real frames:
    /// the client reads its socket only once its watcher has seen the bytes arrive.
    void Frame(double seconds = 0.1) {
        const std::uint64_t written = peer->bytesWritten;
        peer->Poll();
        AnswerLogIns();
        if (peer->bytesWritten != written) AwaitReceived();
        Step(seconds);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }

    /// Waits (a bounded time: a client that dropped the socket never sees the bytes) until the
    /// client has seen bytes arrive.
    void AwaitReceived() const {
        const Varko::Core::GameContext* context = Varko::Game::ContextOrNull();
        const auto* client = context != nullptr ? context->ClientOrNull() : nullptr;
        if (client == nullptr) return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!client->ReceivePending() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }

    /// Frames until `done` holds; false when it still does not after a generous bound of real
    /// time (the loopback peers answer on their own threads). The bound only ends a test that
    /// would never finish: a loaded machine (the tours and the sanitized programs run beside the
    /// tests) takes well over ten seconds for what a quiet one does in two.
    bool RunUntil(const std::function<bool()>& done, double frameSeconds = 0.1) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(45);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(frameSeconds);
        }
        return true;
    }

    /// Answers every new log-in with `loginReplyId` and, unless it is 0 or `sendInitialItems` is
    /// off, the initial item list.
    void AnswerLogIns() {
        for (; answered < peer->received.size(); ++answered) {
            const auto& message = peer->received[answered];
            const std::string name = message->GetTypeName();
            if (name.find("LoginByToken") == std::string::npos && name.find("MsgClient.Login") == std::string::npos) {
                continue;
            }
            logIns.push_back(message);
            com::brisenkovald::core::protocol::MsgClient::LoginReply reply;
            reply.set_id(loginReplyId);
            peer->Send(reply);
            if (loginReplyId != 0 && sendInitialItems) {
                if (descriptors) peer->Send(*descriptors);
                com::brisenkovald::core::protocol::MsgItems::Initial initial;
                initial.mutable_items()->set_game_time(1000);
                initial.mutable_items()->set_system_time(1'700'000'000'000);
                if (initialItems) initialItems(*initial.mutable_items());
                peer->Send(initial);
            }
        }
    }

    /// An item list from the game server, as `fill` writes it, at a game time after the log-in's.
    void SendItems(const std::function<void(com::brisenkovald::core::protocol::MsgItems::ItemList&)>& fill) {
        com::brisenkovald::core::protocol::MsgItems::ItemList list;
        list.set_game_time(2000);
        list.set_system_time(1'700'000'000'000);
        fill(list);
        peer->Send(list);
    }

    /// The main slot machine (item 30) with reels of `barrel`: its descriptor beside `moreTypes`,
    /// then its record in a list that `more` may complete (the record is handed to it), and frames
    /// until the context's slot machine has it.
    void SendMainSlot(const std::string& barrel, std::initializer_list<TypeDescriptor> moreTypes = {},
                      const std::function<void(com::brisenkovald::core::protocol::MsgItems::ItemList&,
                                               com::brisenkovald::core::protocol::MsgItems::Item&)>& more = {}) {
        com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList descs;
        *descs.add_descs() = TypeDescriptor(BrisenKovald::Enums::ItemType::bandit, BrisenKovald::Enums::ItemClass::bandit)
                                 .Text("barrel", barrel)
                                 .desc;
        for (const TypeDescriptor& type : moreTypes) *descs.add_descs() = type.desc;
        peer->Send(descs);
        com::brisenkovald::core::protocol::MsgItems::ItemList list;
        list.set_game_time(1000);
        list.set_system_time(1'700'000'000'000);
        auto& slot = Record(list, 30, BrisenKovald::Enums::ItemType::bandit);
        if (more) more(list, slot);
        peer->Send(list);
        ASSERT_TRUE(RunUntil([&] { return Context().Bandit().HasAspect(Varko::Features::ChallengeId::Zero); })) << Dump();
    }

    // Observations ------------------------------------------------------------------------------------

    [[nodiscard]] Varko::Core::GameContext& Context() const { return Varko::Game::Context(); }
    [[nodiscard]] bool Started() const {
        auto* context = Varko::Game::ContextOrNull();
        return context != nullptr && context->Started();
    }
    [[nodiscard]] static bool HasObject(const std::string& name) {
        for (auto* object : Engine::SceneManager::RootObjects()) {
            if (object->Name() == name || object->Name() == name + "(Clone)") return true;
        }
        return false;
    }
    /// The object at `path` below the content on top of the navigation's stack, or null.
    [[nodiscard]] Engine::GameObject* OnTop(const char* path) const {
        const auto& stack = Context().NavigationManager().ContentStack();
        Engine::GameObject* top = stack.empty() ? nullptr : stack.back().contentObject.Get();
        return top != nullptr ? top->Find(path) : nullptr;
    }
    /// The component T of that object, or null.
    template <typename T>
    [[nodiscard]] T* OnTop(const char* path) const {
        Engine::GameObject* object = OnTop(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    /// The first active T below any of the scene's roots.
    template <typename T>
    [[nodiscard]] static T* ActiveComponent() {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (T* found = root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    /// The root objects and the log, for a failure's message.
    [[nodiscard]] std::string Dump() const {
        std::string text = "roots:";
        for (auto* object : Engine::SceneManager::RootObjects()) text += " " + object->Name();
        text += "\nlog:\n";
        for (const auto& entry : log.entries) {
            text += entry.message + "\n";
            if (entry.type == Engine::LogType::Exception) text += entry.stackTrace + "\n";
        }
        return text;
    }
    /// The first T among the scene's objects not going away (inactive ones too).
    template <typename T>
    [[nodiscard]] static T* FindLive() {
        for (Engine::GameObject* object : Engine::SceneManager::RootObjects()) {
            if (object->IsDestroyRequested()) continue;
            if (T* found = object->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }
    /// The item actions the client has sent, in order.
    [[nodiscard]] std::vector<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*> Actions() const {
        std::vector<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*> actions;
        for (const auto& message : peer->received) {
            if (const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get())) {
                actions.push_back(action);
            }
        }
        return actions;
    }
    [[nodiscard]] bool Logged(const std::string& part) const {
        for (const auto& entry : log.entries) {
            if (entry.message.find(part) != std::string::npos) return true;
        }
        return false;
    }
    [[nodiscard]] std::size_t CountLogged(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& entry : log.entries) count += entry.message.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    /// The loading steps announced so far, in order.
    [[nodiscard]] std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& entry : log.entries) {
            const std::string prefix = "[LoadingMonitor] ";
            if (entry.message.rfind(prefix, 0) == 0) steps.push_back(entry.message.substr(prefix.size()));
        }
        return steps;
    }

    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    fs::path root;
    BrisenKovald::Network::SessionSettings session;
    Varko::Testing::LoopbackWebBackend web;
    Varko::Testing::ResourceServer resources;
    std::unique_ptr<BrisenKovald::Network::Loopback::LoopbackPeer> peer;
    std::int64_t loginReplyId = 42;
    bool sendInitialItems = true;
    /// Sent before the initial list when set.
    std::shared_ptr<com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList> descriptors;
    /// Fills the initial list when set.
    std::function<void(com::brisenkovald::core::protocol::MsgItems::ItemList&)> initialItems;
    std::size_t answered = 0;
    std::vector<BrisenKovald::Network::Loopback::LoopbackPeer::MessagePtr> logIns;
    /// More template references of the base bundle (path, registered template): a test that sets
    /// them calls `WriteBundles` again.
    std::vector<std::pair<std::string, std::string>> baseTemplates;
    /// More data assets of the base bundle (path, JSON): a test that sets them calls
    /// `WriteBundles` again.
    std::vector<std::pair<std::string, std::string>> baseDataAssets;
    /// False: the base bundle lacks the sound and vibration configurations (a test that clears it
    /// calls `WriteBundles` again).
    bool shipSoundAssets = true;
    /// More external bundles (name, file bytes): a test that sets them calls `WriteBundles` again.
    std::vector<std::pair<std::string, std::string>> externalBundles;
};

}  // namespace VarkoTest
