// The whole client at the size of a long-played account: the composed client (the game context
// over the loopback peers: selection endpoint, bundle server, game server) logs in with 0, 1,000
// or 5,000 items of the kinds such an account has (buildings on several locations, journal
// entries, achievements, friends; peers/items/LongPlayedAccount, the dev server's `--items`),
// reaches the map, and is measured there:
//
//   BM_IdleFrame/items:N    the client's CPU (its own thread's clock) for one frame where nothing
//                           arrives; `vs_1000` is the figure over the 1,000-item row's of this run
//   BM_UpdateFrame/items:N  the CPU of the frame that applies a list of one changed building
//   BM_Restart/items:N      one restart as the player meets it (the game server goes away, the
//                           reconnect pop-up's button starts the game over: a new log-in and the
//                           initial list) and the frames to the next gameplay loop, on a manual
//                           clock; its CPU per restart, and `restart_heap_growth_KiB`: the heap in
//                           use after the row's restarts less that after a first one (caches fill
//                           there), with the test's own records and the client's bounded log
//                           history emptied before each reading (`..._per_restart` divides it)
//   every row               `heap_MiB` in use (malloc's own count) and `rss_MiB` after reaching the
//                           map; `startup_s` from the initial list's sending to the gameplay loop,
//                           less the deliberate minimum loading time the client waited
//                           (`startup_wait_s`), on a clock that runs in real time (the 0-item
//                           row's figure is the fixed part: the navigation home's transition);
//                           `startup_cpu_s` the client's CPU over those frames
//
//   bench_scale --benchmark_repetitions=5 --benchmark_report_aggregates_only
//
// The set-up mirrors the composed-client tests' fixture (tests/game/GameTestFixture.h) without
// their test framework; one client lives at a time, made anew for each item count.

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "assets/bundles/BundleFile.h"
#include "bench/support/ComposedClient.h"
#include "assets/bundles/Hash128.h"
#include "assets/config/CollectingConfig.h"
#include "assets/config/ConfigManager.h"
#include "assets/localization/LocalizationManager.h"
#include "challenges/tournament/TournamentTemplates.h"
#include "core/diagnostics/LogBuffer.h"
#include "core/client.pb.h"
#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/SystemInfo.h"
#include "engine/ecs/World.h"
#include "engine/http/Http.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "game/Game.h"
#include "game/GameContext.h"
#include "game/GameDirector.h"
#include "game/config.pb.h"
#include "game/loading/StartupTemplates.h"
#include "game/popups/PopUpCatalogue.h"
#include "hud/navigation/NavigationManager.h"
#include "hud/navigation/templates/NavigationTemplates.h"
#include "minigames/collecting/templates/CollectingTemplates.h"
#include "peers/items/LongPlayedAccount.h"
#include "peers/items/StateFlags.h"
#include "peers/network/LoopbackPeer.h"
#include "peers/network/RsaKeyPair.h"
#include "peers/resources/ResourceServer.h"
#include "peers/web/LoopbackWebBackend.h"
#include "platform/analytics/EngineAnalytics.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/WindowBaseView.h"
#include "server/facade/ServerEvents.h"
#include "server/protocol/Enums.h"
#include "services/audio/SoundAssets.h"
#include "shop/cascade/CascadeOfferConfig.h"
#include "shop/cascade/CascadeTemplates.h"
#include "shop/contracts/ContractOfferConfig.h"
#include "shop/contracts/ContractTemplates.h"
#include "shop/windows/ShopConfig.h"
#include "shop/windows/ShopWindowTemplates.h"
#include "slot/screen/BanditTemplates.h"

namespace {

namespace fs = std::filesystem;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = com::brisenkovald::core::protocol::MsgItemsDesc;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using Json = nlohmann::ordered_json;
using Varko::Framework::Bundles::BundlePacker;
using Varko::Framework::Bundles::Hash128;

constexpr const char* kVersion = "t1";
constexpr std::int32_t kLocations = 3;          // "Harbour", "Jungle", "Desert"
constexpr std::int64_t kNowMs = 1'700'000'000'000;
constexpr double kFrameSeconds = 1.0 / 60.0;

using VarkoBench::ThreadCpuSeconds;
using VarkoBench::WallSeconds;

double HeapInUseMiB() {
    const struct mallinfo2 info = ::mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double ResidentMiB() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::shared_ptr<BrisenKovald::Network::Loopback::RsaKeyPair> ServerKey() {
    static auto key = BrisenKovald::Network::Loopback::RsaKeyPair::Generate(2048);
    return key;
}

MsgItemsDesc::ClientItemDescriptor& Describe(MsgItemsDesc::ClientItemDescriptorList& list, ItemType type, ItemClass clazz) {
    auto* desc = list.add_descs();
    desc->set_type(static_cast<std::int32_t>(type));
    desc->set_item_class(static_cast<std::int32_t>(clazz));
    return *desc;
}

MsgItems::Item& Add(MsgItems::ItemList& list, std::int32_t id, ItemType type) {
    auto& item = *list.add_changed();
    item.set_id(id);
    item.set_type(static_cast<std::int32_t>(type));
    return item;
}

/// The composed client over the loopback peers, logged in with `items` items and on the map.
class ScaledClient {
public:
    explicit ScaledClient(int items) : m_items(items) {
        // VARKO_SCALE_ECHO=1 shows the client's log (a row that fails to reach the map says why).
        Engine::Log::SetEcho(std::getenv("VARKO_SCALE_ECHO") != nullptr);
        Engine::Http::AttachTo(*m_player);
        Engine::World::SetDefault(m_world.get());
        m_world->AttachToPlayer(*m_player);
        Engine::TweenManager::Default().AttachToPlayer(*m_player);
        Engine::SystemInfo::Current().systemMemorySize = 4000;
        m_root = fs::temp_directory_path() / ("varko-scale-" + std::to_string(::getpid()) + "-" + std::to_string(items));
        fs::remove_all(m_root);
        Engine::Application::SetDataDirectory(m_root / "data");
        Engine::StoredSettings::Shared().Open(m_root / "data");
        Engine::StoredSettings::Shared().DeleteAll();
        Engine::StoredSettings::Shared().AttachTo(*m_player);

        m_session.serverPublicKeyXml = ServerKey()->PublicXml();
        m_session.headerCheckConstant = 0x5A17C0DEU;
        m_session.reconnectMagic = 0x0BADF00DU;
        m_peer = std::make_unique<BrisenKovald::Network::Loopback::LoopbackPeer>(m_session, ServerKey());
        m_peer->echo = false;
        WriteBundles();
        Varko::Testing::LoginEnvironment environment = m_web.Environment();
        environment.host = "127.0.0.1";
        environment.ports = {"tcp:" + std::to_string(m_peer->Port()), "tcp:1"};
        environment.externalResourcesBaseUrl = m_resources.BaseUrl();
        m_web.SetLoginEnvironment(environment);

        Varko::Core::StartupTemplates::RegisterClient();
        Engine::SceneManager::RegisterScene(1, "Other", [] {});

        m_logId = Engine::Log::MessageReceived().Subscribe([this](const std::string& message, const std::string&, Engine::LogType) {
            if (message.find("Gameplay loop started") != std::string::npos) m_loopAt = WallSeconds();
            // "... Waiting for 1.5 seconds": the rest of the minimum loading time (other waits name a message).
            static const std::string kWaiting = "[StartupRoutine] Waiting for ";
            if (const auto at = message.find(kWaiting); at != std::string::npos && message.ends_with(" seconds")) {
                m_waitSeconds = std::strtod(message.c_str() + at + kWaiting.size(), nullptr);
            }
        });
        Start();
    }

    ~ScaledClient() {
        if (m_logId != 0) Engine::Log::MessageReceived().Unsubscribe(m_logId);
        VarkoBench::ShutDownComposedClient(m_world, m_player);
        m_peer.reset();
        fs::remove_all(m_root);
    }
    ScaledClient(const ScaledClient&) = delete;
    ScaledClient& operator=(const ScaledClient&) = delete;

    [[nodiscard]] int Items() const { return m_items; }
    [[nodiscard]] bool OnTheMap() const { return m_onTheMap; }
    [[nodiscard]] double StartupSeconds() const { return m_startupSeconds; }
    [[nodiscard]] double StartupWaitSeconds() const { return m_waitSeconds; }
    [[nodiscard]] double StartupCpuSeconds() const { return m_startupCpu; }
    [[nodiscard]] double HeapMiB() const { return m_heapMiB; }
    [[nodiscard]] double RssMiB() const { return m_rssMiB; }

    /// One frame of the client; returns its CPU seconds. The peer's own work is not counted.
    double Frame() {
        m_peer->Poll();
        AnswerLogIns();
        m_clock->Advance(kFrameSeconds);
        const double start = ThreadCpuSeconds();
        m_player->RunFrame();
        return ThreadCpuSeconds() - start;
    }

    /// Sends one changed building and returns the CPU seconds of the frame that applied it.
    double UpdateFrame() {
        MsgItems::ItemList list;
        list.set_game_time(kNowMs + 10'000);
        list.set_system_time(kNowMs + 10'000);
        MsgItems::Item& building = Add(list, m_updateId, ItemType::fieldItem);
        building.set_state(BrisenKovald::Peers::StateFlags{.active = true}.State());
        building.set_num2(3 + (++m_round % 2));
        building.set_name("3100;21");
        m_peer->Send(list);
        m_peer->Poll();
        const std::uint64_t before = m_listsProcessed;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            // Give the loopback socket time to carry the bytes; the wait is not the client's.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            const double seconds = Frame();
            if (m_listsProcessed != before) return seconds;
        }
        return 0;
    }

    /// One restart through the reconnect pop-up and the frames to the next gameplay loop; its CPU
    /// seconds, or a negative figure when it did not get there.
    double Restart() {
        using BrisenKovald::Network::Loopback::LoopbackPeer;
        const double cpu = ThreadCpuSeconds();
        m_loopAt = 0;
        m_logId = Engine::Log::MessageReceived().Subscribe([this](const std::string& message, const std::string&, Engine::LogType) {
            if (message.find("Gameplay loop started") != std::string::npos) m_loopAt = WallSeconds();
        });
        m_peer->reconnectReply = LoopbackPeer::BlockReply::Close;
        m_peer->DropNow();
        bool restarted = RunUntil([] { return ReconnectDialogOrNull() != nullptr; });
        if (restarted) {
            ReconnectDialogOrNull()->OnButtonClickedAndHide(Varko::Core::DialogCompleteState::OK);
            restarted = RunUntil([this] { return m_loopAt != 0; });
        }
        Engine::Log::MessageReceived().Unsubscribe(m_logId);
        m_logId = 0;
        m_peer->reconnectReply = LoopbackPeer::BlockReply::Answer;
        if (!restarted) return -1;
        SendSharedConfig();
        for (int i = 0; i < 60; ++i) Frame();
        return ThreadCpuSeconds() - cpu;
    }

    /// The heap in use once what the benchmark itself keeps of the sessions (the peers' records,
    /// the analytics stand-in's events) and the client's log history (bounded by its own limits,
    /// kept for the process by design) are emptied: what the client holds.
    double ClientHeapKiB() {
        {
            Varko::Core::LogBuffer drained(1, 1);  // takes the lines and frees them when it goes
            Varko::Game::Context().LogBuffer().Move(drained);
        }
        m_peer->received.clear();
        m_peer->receivedIds.clear();
        m_answered = 0;
        m_peer->ForgetOldSessions();
        m_web.ClearCalls();
        Platform::EngineAnalytics::Reset();
        ::malloc_trim(0);
        return HeapInUseMiB() * 1024.0;
    }

private:
    static Varko::Core::DialogWindowView* ReconnectDialogOrNull() {
        for (auto* root : Engine::SceneManager::RootObjects()) {
            if (root->Name().starts_with("PopUpConnect")) return root->GetComponent<Varko::Core::DialogWindowView>();
        }
        return nullptr;
    }

    /// Frames of 50 ms on the manual clock until `done`; false after 30 s of real time.
    bool RunUntil(const std::function<bool()>& done) {
        const double deadline = WallSeconds() + 30;
        while (!done()) {
            if (WallSeconds() > deadline) return false;
            m_peer->Poll();
            AnswerLogIns();
            m_clock->Advance(0.05);
            m_player->RunFrame();
            // The loopback peers answer on their own threads.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    void SendSharedConfig() {
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        for (const char* location : {"Harbour", "Jungle", "Desert"}) shared.add_locations(location);
        m_peer->Send(shared);
    }

    static std::string StringTable(const std::string& key, const std::string& value) {
        return Json{{"$type", "StringContainer"}, {"items", {{"keys", {key}}, {"values", {value}}}}}.dump();
    }

    static std::string BaseBundle() {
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
        packer.AddDataAsset(Varko::Collecting::Settings::CollectingConfig::PATH,
                            Varko::Collecting::Templates::CollectingTemplates::ConfigJson());
        packer.AddDataAsset("Assets/Varko/Tutorial/Tutorial.asset",
                            Json{{"$type", "TutorialConfig"}, {"stepList", Json::array()}, {"purchaseStepList", Json::array()}}.dump());
        for (const std::string_view path : Varko::Navigation::NavigationTemplates::BaseBundlePaths()) {
            packer.AddTemplate(std::string(path));
        }
        // The sound and vibration configurations, which start-up requires, as the program ships them.
        for (const auto& entry : Varko::Audio::SoundAssets::Entries()) packer.AddDataAsset(entry.path, entry.json);
        return packer.Pack();
    }

    static std::string StartupBundle() {
        BundlePacker packer;
        packer.AddDataAsset(std::string(Varko::Framework::Localization::LocalizationManager::STRINGS_PATH) + "en.asset",
                            StringTable("ui.loading", "Loading"));
        return packer.Pack();
    }

    static std::string BanditBundle() {
        BundlePacker packer;
        packer.AddTemplate(Varko::Navigation::NavigationTemplates::BanditScreenPath("Harbour"), Varko::Bandit::BanditTemplates::SCREEN);
        return packer.Pack();
    }

    static void WriteFile(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    void WriteBundles() {
        const std::string base = BaseBundle();
        const std::string startup = StartupBundle();
        const std::string bandit = BanditBundle();
        const std::vector<BundlePacker::ManifestBundle> list = {{"base", Hash128::Compute(base).ToString(), {}},
                                                                {"startup", Hash128::Compute(startup).ToString(), {}},
                                                                {"bandit_Harbour", Hash128::Compute(bandit).ToString(), {}}};
        BundlePacker manifest;
        manifest.AddDataAsset("AssetBundleManifest.json", BundlePacker::ManifestJson(list));
        const std::string external = std::string("/externalbundles/") + kVersion + "_android/";
        for (const char* scale : {"2x", "3x"}) {
            const fs::path internal = m_root / "streaming" / "internalbundles" / (std::string(kVersion) + "_android") / scale;
            WriteFile(internal / "bundles", manifest.Pack());
            WriteFile(internal / "base", base);
            m_resources.PutFile(external + scale + "/startup", startup);
            m_resources.PutFile(external + scale + "/bandit_Harbour", bandit);
        }
        m_resources.PutFile(external + "hashes.json", BundlePacker::HashListJson(list));
    }

    Varko::GameOptions Options() const {
        Varko::GameOptions options;
        options.session = m_session;
        options.serverSelectionUrl = m_web.SelectionUrl();
        options.streamingAssetsPath = m_root / "streaming";
        options.bundleConfig.bundleVersion = kVersion;
        options.bundleConfig.internalBundles = {"bundles", "base"};
        options.bundleConfig.startupBundles = {"startup"};
        options.bundleConfig.dontReloadOnRestart = {"base"};
        options.clock = m_clock;
        return options;
    }

    /// The log-in's answer: the reply, the descriptors and the initial list (the first location and
    /// the long-played account's items).
    void AnswerLogIns() {
        for (; m_answered < m_peer->received.size(); ++m_answered) {
            const std::string name = m_peer->received[m_answered]->GetTypeName();
            if (name.find("LoginByToken") == std::string::npos && name.find("MsgClient.Login") == std::string::npos) continue;
            com::brisenkovald::core::protocol::MsgClient::LoginReply reply;
            reply.set_id(42);
            m_peer->Send(reply);
            MsgItemsDesc::ClientItemDescriptorList descriptors;
            BrisenKovald::Peers::StateFlags::Describe(Describe(descriptors, ItemType::fieldLocation, ItemClass::fieldLocation));
            BrisenKovald::Peers::LongPlayedAccount::Describe(descriptors);
            m_peer->Send(descriptors);
            MsgItems::Initial initial;
            MsgItems::ItemList& list = *initial.mutable_items();
            list.set_who(42);
            list.set_game_time(kNowMs);
            list.set_system_time(kNowMs);
            for (std::int32_t location = 0; location < kLocations; ++location) {
                MsgItems::Item& town = Add(list, 1 + location, ItemType::fieldLocation);
                town.set_num1(location);
                town.set_state(BrisenKovald::Peers::StateFlags{.active = location + 1 < kLocations}.State());
                town.set_bit(true);
            }
            BrisenKovald::Peers::LongPlayedAccount account;
            account.locations = kLocations;
            account.nowMs = kNowMs;
            account.AddItems(list, m_items);
            // The building the update rows change: the account's first, or one of its own.
            m_updateId = account.firstId + 13;
            if (m_items <= 13) {
                m_updateId = 100;
                MsgItems::Item& building = Add(list, m_updateId, ItemType::fieldItem);
                building.set_state(BrisenKovald::Peers::StateFlags{.active = true}.State());
                building.set_name("3100;21");
            }
            m_sentInitialAt = WallSeconds();
            m_peer->Send(initial);
        }
    }

    /// Starts the client and runs frames on a clock that follows real time until the loop runs;
    /// then the locations, and frames until the map is on top and a few seconds have passed.
    void Start() {
        Varko::Game::Configure(Options());
        Varko::Game::OnBeforeFirstSceneLoad();
        Engine::SceneManager::LoadScene(0);
        (void)Varko::Game::OnAfterFirstSceneLoad();
        double last = WallSeconds();
        const double deadline = last + 60;
        while (m_loopAt == 0 && WallSeconds() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_peer->Poll();
            AnswerLogIns();
            const double now = WallSeconds();
            m_clock->Advance(now - last);
            last = now;
            const double cpu = ThreadCpuSeconds();
            m_player->RunFrame();
            if (m_sentInitialAt != 0) m_startupCpu += ThreadCpuSeconds() - cpu;
        }
        if (m_loopAt == 0) return;
        m_startupSeconds = m_loopAt - m_sentInitialAt - m_waitSeconds;
        Varko::Game::Context().Client().RegisterEventHandler([this](const BrisenKovald::Server::IServerEvent& event) {
            if (std::holds_alternative<BrisenKovald::Server::ServerEvent_ItemListProcessed>(event)) ++m_listsProcessed;
        });
        SendSharedConfig();
        // A few seconds of frames: the start-up's windows and tweens settle.
        for (int i = 0; i < 300; ++i) Frame();
        const auto& stack = Varko::Game::Context().NavigationManager().ContentStack();
        m_onTheMap = !stack.empty() && stack.front().contentObject.Get() != nullptr &&
                     stack.front().contentObject.Get()->Name().find("GlobalMap") != std::string::npos;
        Engine::Log::MessageReceived().Unsubscribe(m_logId);
        m_logId = 0;
        m_heapMiB = HeapInUseMiB();
        m_rssMiB = ResidentMiB();
    }

    int m_items;
    std::shared_ptr<Engine::ManualClock> m_clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Player> m_player = std::make_unique<Engine::Player>(m_clock);
    std::unique_ptr<Engine::World> m_world = std::make_unique<Engine::World>();
    fs::path m_root;
    BrisenKovald::Network::SessionSettings m_session;
    Varko::Testing::LoopbackWebBackend m_web;
    Varko::Testing::ResourceServer m_resources;
    std::unique_ptr<BrisenKovald::Network::Loopback::LoopbackPeer> m_peer;
    std::size_t m_answered = 0;
    Engine::SubscriptionId m_logId = 0;
    double m_sentInitialAt = 0, m_loopAt = 0, m_startupCpu = 0, m_waitSeconds = 0, m_startupSeconds = 0;
    double m_heapMiB = 0, m_rssMiB = 0;
    bool m_onTheMap = false;
    std::int32_t m_updateId = 0;
    int m_round = 0;
    std::uint64_t m_listsProcessed = 0;
};

/// The one live client, made again when a row asks for another item count.
std::unique_ptr<ScaledClient> client;

ScaledClient& ClientWith(int items) {
    if (!client || client->Items() != items) {
        client.reset();
        client = std::make_unique<ScaledClient>(items);
    }
    return *client;
}

/// The idle frame's CPU seconds per item count, as measured so far in this run (the anchors).
std::map<int, double>& IdleSeconds() {
    static std::map<int, double> seconds;
    return seconds;
}

void ReportClient(benchmark::State& state, const ScaledClient& client) {
    state.counters["heap_MiB"] = client.HeapMiB();
    state.counters["rss_MiB"] = client.RssMiB();
    state.counters["startup_s"] = client.StartupSeconds();
    state.counters["startup_wait_s"] = client.StartupWaitSeconds();
    state.counters["startup_cpu_s"] = client.StartupCpuSeconds();
    state.counters["on_map"] = client.OnTheMap() ? 1 : 0;
}

void BM_IdleFrame(benchmark::State& state) {
    const int items = int(state.range(0));
    ScaledClient& client = ClientWith(items);
    if (!client.OnTheMap()) state.SkipWithError("the client did not reach the map");
    double total = 0;
    for (auto _ : state) {
        const double seconds = client.Frame();
        total += seconds;
        state.SetIterationTime(seconds);
    }
    const double perFrame = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    IdleSeconds()[items] = perFrame;
    if (items != 1000 && IdleSeconds().contains(1000)) state.counters["vs_1000"] = perFrame / IdleSeconds()[1000];
    ReportClient(state, client);
}

void BM_UpdateFrame(benchmark::State& state) {
    ScaledClient& client = ClientWith(int(state.range(0)));
    if (!client.OnTheMap()) state.SkipWithError("the client did not reach the map");
    for (auto _ : state) state.SetIterationTime(client.UpdateFrame());
    ReportClient(state, client);
}

void BM_Restart(benchmark::State& state) {
    ScaledClient& client = ClientWith(int(state.range(0)));
    if (!client.OnTheMap()) state.SkipWithError("the client did not reach the map");
    // A first restart fills what fills once (caches of the second session); the row counts from it.
    if (client.Restart() < 0) state.SkipWithError("the first restart did not reach the gameplay loop");
    const double first = client.ClientHeapKiB();
    for (auto _ : state) {
        const double seconds = client.Restart();
        if (seconds < 0) {
            state.SkipWithError("a restart did not reach the gameplay loop");
            break;
        }
        state.SetIterationTime(seconds);
    }
    const double growth = client.ClientHeapKiB() - first;
    state.counters["restart_heap_growth_KiB"] = growth;
    state.counters["restart_heap_growth_KiB_per_restart"] = growth / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    ReportClient(state, client);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Each item count's rows together, so that one client serves them; the anchor (1,000) before 5,000.
    for (const int items : {0, 1000, 5000}) {
        benchmark::RegisterBenchmark("BM_IdleFrame", BM_IdleFrame)
            ->ArgName("items")
            ->Arg(items)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_UpdateFrame", BM_UpdateFrame)
            ->ArgName("items")
            ->Arg(items)
            ->UseManualTime()
            ->Iterations(200)
            ->Unit(benchmark::kMicrosecond);
        // Last of the row: the client is a restarted one afterwards.
        benchmark::RegisterBenchmark("BM_Restart", BM_Restart)
            ->ArgName("items")
            ->Arg(items)
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    client.reset();  // before the statics it uses
    benchmark::Shutdown();
    return 0;
}
