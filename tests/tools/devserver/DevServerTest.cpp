// The dev server as a new user runs it: the program itself on loopback, checked with the client's
// own bundle manager, localisation and server link.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Sprite.h"
#include "assets/config/ConfigManager.h"
#include "assets/config/FieldItemSetAsset.h"
#include "assets/localization/LocalizationManager.h"
#include "core/client/ServerClient.h"
#include "engine/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "locations/field/FieldController.h"
#include "locations/field/LocationMode.h"
#include "locations/field/templates/FieldTemplates.h"
#include "core/client.pb.h"
#include "core/items.pb.h"
#include "game/cheats.pb.h"
#include "game/config.pb.h"
#include "game/leaderboards_shared.pb.h"
#include "game/shop.pb.h"
#include "engine/Log.h"
#include "engine/http/Http.h"
#include "engine/storage/StoredSettings.h"
#include "server/facade/Server.h"
#include "server/items/Item.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevServer.h"

namespace {

namespace fs = std::filesystem;
namespace MsgClient = com::brisenkovald::core::protocol::MsgClient;
using namespace BrisenKovald;
using Varko::Framework::Bundles::BundleManager;
using Varko::Framework::Bundles::BundleManagerResult;

// Waits in short sleeps for something another process or thread does; the bound only keeps a
// broken build from hanging the suite.
bool WaitFor(const std::function<bool()>& done, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path DevServerProgram() {
    if (const char* path = std::getenv("VARKO_DEVSERVER"); path && *path) return path;
    // Built beside the tests: <build>/tests/<test> and <build>/tools/devserver/varko-devserver.
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "tools" / "devserver" / "varko-devserver";
}

// Starts the dev server program with its data, log and configuration under `dir`; -1 when it
// cannot be started. It writes its configuration once it is ready.
pid_t LaunchDevServer(const fs::path& dir, const std::vector<std::string>& options = {}) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path program = DevServerProgram();
    if (!fs::exists(program)) return -1;
    std::vector<std::string> args = {program.string(), "--data-dir", (dir / "data").string(), "--config-out",
                                     (dir / "client.json").string()};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string logPath = (dir / "devserver.log").string();
    const pid_t child = ::fork();
    if (child == 0) {
        // The server ends with this test process, even when the test crashes.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log < 0) ::_exit(127);
        ::dup2(log, 1);
        ::dup2(log, 2);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

// A dev server of a test's own, started with its options, its files in `dir`; killed when it goes.
struct OwnDevServer {
    OwnDevServer(fs::path where, const std::vector<std::string>& options) : dir(std::move(where)) {
        pid = LaunchDevServer(dir, options);
        if (pid >= 0 && WaitFor([this] { return fs::exists(dir / "client.json"); })) {
            config = nlohmann::json::parse(ReadText(dir / "client.json"));
        }
    }
    ~OwnDevServer() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    OwnDevServer(const OwnDevServer&) = delete;
    OwnDevServer& operator=(const OwnDevServer&) = delete;

    [[nodiscard]] bool Ready() const { return pid >= 0 && config.is_object(); }
    [[nodiscard]] std::string Log() const { return ReadText(dir / "devserver.log"); }

    fs::path dir;
    pid_t pid = -1;
    nlohmann::json config;
};

// One dev server process per suite: making its RSA key takes a moment. A test that ends a server
// starts its own, so the suite's one serves every test in any order.
class DevServerTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        root = fs::temp_directory_path() / ("varko-devserver-test-" + std::to_string(::getpid()));
        ASSERT_TRUE(fs::exists(DevServerProgram())) << DevServerProgram() << " is not built";
        pid = LaunchDevServer(root);
        ASSERT_GE(pid, 0);
        ASSERT_TRUE(WaitFor([] { return fs::exists(root / "client.json"); })) << Log();
        config = nlohmann::json::parse(ReadText(root / "client.json"));
    }

    static void TearDownTestSuite() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        fs::remove_all(root);
    }

    void SetUp() override {
        Engine::Log::SetEcho(false);
        ASSERT_FALSE(config.is_null()) << Log();
    }

    static std::string Log() { return ReadText(root / "devserver.log"); }

    static Network::SessionSettings Session() { return SessionOf(config); }
    static nlohmann::json LogIn() { return LogInAt(config); }

    static Network::SessionSettings SessionOf(const nlohmann::json& serverConfig) {
        const auto& session = serverConfig.at("session");
        return {session.at("serverPublicKeyXml").get<std::string>(), session.at("headerCheckConstant").get<std::uint32_t>(),
                session.at("reconnectMagic").get<std::uint32_t>()};
    }

    // The device log-in of the selection endpoint: the environment's payload.
    static nlohmann::json LogInAt(const nlohmann::json& serverConfig) {
        const std::string url = serverConfig.at("serverSelectionUrl").get<std::string>();
        const auto pathStart = url.find('/', std::string("http://").size());
        httplib::Client client(url.substr(0, pathStart));
        const auto reply = client.Get(url.substr(pathStart) + "?method=loginDeviceId&payload=%7B%7D");
        if (!reply || reply->status != 200) return nullptr;
        const auto envelope = nlohmann::json::parse(reply->body, nullptr, false);
        if (!envelope.is_object() || envelope.value("status", "") != "E_OK") return nullptr;
        return envelope.at("payload");
    }

    inline static fs::path root;
    inline static pid_t pid = -1;
    inline static nlohmann::json config;
};

// The client's side of one game session: the facade over the real connection.
struct GameClient {
    explicit GameClient(const Network::SessionSettings& settings) : server(settings) {}

    bool RunUntil(const std::function<bool()>& done) {
        return WaitFor([&] {
            server.Tick(Network::NetworkTime::Now());
            server.PollEvents(events);
            return done();
        });
    }
    template <typename Event>
    int Count() const {
        int n = 0;
        for (const auto& event : events) n += std::holds_alternative<Event>(event) ? 1 : 0;
        return n;
    }
    std::optional<std::int64_t> LoginReplyId() const {
        for (const auto& event : events) {
            if (const auto* message = std::get_if<Server::ServerEvent_Message>(&event)) {
                if (const auto* reply = dynamic_cast<const MsgClient::LoginReply*>(message->message.get())) return reply->id();
            }
        }
        return std::nullopt;
    }

    /// Connects to the game server on `port` and logs in by user name (a developer connection).
    void LogInByName(int port, const std::string& name) {
        auto login = std::make_shared<MsgClient::Login>();
        login->set_user_name(name);
        server.SubmitCommand(Server::ServerCommand_Connect{"127.0.0.1", port});
        server.SubmitCommand(Server::ServerCommand_SendMessage{login});
    }

    /// Sends an item action.
    void Act(std::int32_t item, Enums::ActionChoice choice, std::int32_t arg1 = 0, const std::string& name = {}) {
        auto action = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
        action->set_item(item);
        action->set_choice(static_cast<std::int32_t>(choice));
        action->set_arg1(arg1);
        action->set_name(name);
        server.SubmitCommand(Server::ServerCommand_SendMessage{action});
    }
    /// The notifications of a type received so far, oldest first.
    std::vector<com::brisenkovald::core::protocol::MsgItems::ItemNotify> Notifications(Enums::NotificationType type) const {
        std::vector<com::brisenkovald::core::protocol::MsgItems::ItemNotify> found;
        for (const auto& event : events) {
            if (const auto* n = std::get_if<Server::ServerEvent_Notification>(&event)) {
                if (n->notification.notification_type() == static_cast<std::int32_t>(type)) found.push_back(n->notification);
            }
        }
        return found;
    }
    /// The last purchase status of the lot.
    std::optional<std::int32_t> PurchaseStatus(const std::string& lotId) const {
        std::optional<std::int32_t> status;
        for (const auto& n : Notifications(Enums::NotificationType::PurchaseStatus)) {
            if (n.name() == lotId) status = n.arg1();
        }
        return status;
    }
    [[nodiscard]] std::int64_t Held(std::int32_t id) {
        const Server::Item* item = server.FindItemOrNull(id);
        if (item == nullptr) return -1;
        return id == 1 ? item->Num3() : item->Num1();
    }
    /// The last shop catalogue received, or none.
    const com::brisenkovald::game::protocol::MsgShop::Shop* Catalog() const {
        const com::brisenkovald::game::protocol::MsgShop::Shop* catalog = nullptr;
        for (const auto& event : events) {
            if (const auto* message = std::get_if<Server::ServerEvent_Message>(&event)) {
                if (auto* shop = dynamic_cast<const com::brisenkovald::game::protocol::MsgShop::Shop*>(message->message.get())) catalog = shop;
            }
        }
        return catalog;
    }

    Server::Server server;
    std::vector<Server::IServerEvent> events;
};

// The resources' item ids: coins (thousands in num3), energy, shields, diamonds.
constexpr std::int32_t kCoins = 1;
constexpr std::int32_t kEnergy = 2;
constexpr std::int32_t kDiamonds = 4;

/// Asks the web service to check a store receipt, as the client's payments do after a store
/// purchase; the dev server then reports the waiting purchase's success.
bool SendStoreReceipt(const nlohmann::json& serverConfig) {
    const std::string url = serverConfig.at("serverSelectionUrl").get<std::string>();
    const auto pathStart = url.find('/', std::string("http://").size());
    httplib::Client web(url.substr(0, pathStart));
    const auto reply = web.Get("/call?method=paymentHandleReceipt&payload=%7B%7D");
    return reply && reply->status == 200;
}

/// The game server's port in a selection payload (its first address, "tcp:<port>").
int GamePort(const nlohmann::json& payload) {
    return std::stoi(payload.at("user").at("profile").at("core").at("peerInfo").at("ports")[0].get<std::string>().substr(4));
}

TEST_F(DevServerTest, WritesAClientConfigurationPointingAtLoopback) {
    EXPECT_NE(config.at("session").at("serverPublicKeyXml").get<std::string>().find("<RSAKeyValue><Modulus>"),
              std::string::npos);
    EXPECT_NE(config.at("session").at("headerCheckConstant").get<std::uint32_t>(), 0u);
    EXPECT_EQ(config.at("serverSelectionUrl").get<std::string>().rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_TRUE(config.at("developerConnectionParams").get<bool>());
    EXPECT_TRUE(fs::is_directory(config.at("streamingAssets").get<std::string>()));
    EXPECT_EQ(config.at("bundleConfig").at("internalBundles"), nlohmann::json::array({"bundles", "base"}));
}

TEST_F(DevServerTest, SelectionEndpointGivesALoopbackEnvironment) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    const auto& peer = payload.at("user").at("profile").at("core").at("peerInfo");
    EXPECT_EQ(peer.at("host"), "127.0.0.1");
    ASSERT_EQ(peer.at("ports").size(), 1u);
    EXPECT_EQ(peer.at("ports")[0].get<std::string>().rfind("tcp:", 0), 0u);
    EXPECT_FALSE(peer.at("token").get<std::string>().empty());
    EXPECT_EQ(payload.at("env").at("externalResourcesBaseUrl").get<std::string>().rfind("http://127.0.0.1:", 0), 0u);
    // The log names the method, never the payload or the reply's token.
    ASSERT_TRUE(WaitFor([] { return Log().find("method \"loginDeviceId\"") != std::string::npos; })) << Log();
    EXPECT_EQ(Log().find(peer.at("token").get<std::string>()), std::string::npos);
}

TEST_F(DevServerTest, BundleManagerLoadsTheStartupBundlesFromIt) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    Engine::StoredSettings settings;  // memory only
    Varko::Framework::Bundles::BundlePlatform platform;
    platform.streamingAssetsPath = config.at("streamingAssets").get<std::string>();
    platform.cachePath = root / "cache";
    platform.settings = &settings;
    BundleManager manager({}, Varko::Framework::Bundles::BundleConfig::FromJson(config.at("bundleConfig").dump()), platform);

    std::optional<BundleManagerResult> manifest, base, startup;
    manager.LoadManifest([&](const BundleManagerResult& r) { manifest = r; });
    manager.LoadBaseBundle([&](const BundleManagerResult& r) { base = r; });
    ASSERT_TRUE(WaitFor([&] { return manifest && base; }));
    ASSERT_TRUE(manifest->Success() && base->Success()) << manifest->ToDebugString() << base->ToDebugString();

    // What the client reads from the base bundle before any server: localisation and pop-ups.
    Varko::Framework::Localization::LocalizationManager localization(manager, settings,
                                                                     Varko::Framework::Localization::SystemLanguage::English);
    localization.LoadStaticData();
    EXPECT_EQ(localization.GetText("ui.loading"), "Loading...");
    EXPECT_NE(manager.GetAssetOrNull<Varko::Framework::Bundles::TemplateReference>("Assets/Varko/PopUp/PopUpConnect.prefab"),
              nullptr);

    manager.SetBundleParams(payload.at("env").at("externalResourcesBaseUrl").get<std::string>(), false);
    bool hashes = false;
    manager.LoadExternalBundleManifest([&] { hashes = true; });
    ASSERT_TRUE(WaitFor([&] {
        Engine::Http::Poll();
        return hashes;
    }));
    EXPECT_TRUE(manager.HasExternalHashTable());
    manager.LoadStartupBundles([&](const BundleManagerResult& r) { startup = r; });
    ASSERT_TRUE(WaitFor([&] {
        Engine::Http::Poll();
        return startup.has_value();
    }));
    EXPECT_TRUE(startup->Success()) << startup->ToDebugString();
    localization.OnStartupBundlesLoaded();
    EXPECT_EQ(localization.GetText("ui.welcome"), "Welcome to the dev server");
    Engine::Http::AbortAll();
}

TEST_F(DevServerTest, GameServerLogsInByTokenAndSendsTheInitialItems) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    const auto& peer = payload.at("user").at("profile").at("core").at("peerInfo");
    const int port = GamePort(payload);

    auto byToken = [](const std::string& token) {
        auto login = std::make_shared<MsgClient::LoginByToken>();
        login->set_token(token);
        return std::shared_ptr<const google::protobuf::Message>(login);
    };
    auto byName = [](const std::string& name) {
        auto login = std::make_shared<MsgClient::Login>();
        login->set_user_name(name);
        return std::shared_ptr<const google::protobuf::Message>(login);
    };
    struct Case {
        const char* what;
        std::shared_ptr<const google::protobuf::Message> login;
        std::int64_t replyId;
    };
    const Case cases[] = {
        {"the handed-out token", byToken(peer.at("token").get<std::string>()), 1001},
        {"another token", byToken("gs-not-the-token"), 0},
        {"a user name (developer connection)", byName("Tester"), 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameClient client(Session());
        client.server.SubmitCommand(Server::ServerCommand_Connect{"127.0.0.1", port});
        client.server.SubmitCommand(Server::ServerCommand_SendMessage{c.login});
        ASSERT_TRUE(client.RunUntil([&] { return client.LoginReplyId().has_value(); })) << Log();
        EXPECT_EQ(*client.LoginReplyId(), c.replyId);
        if (c.replyId == 0) continue;
        ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; }));
        const Server::Item* coins = client.server.FindItemOrNull(1);
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->Type(), Enums::ItemType::coins);
        EXPECT_EQ(coins->Num3(), 2500);
        // Resources, level, three tools, the link reward, one hint, a coin bonus, the VIP, a
        // jackpot, the shop item, one shop timer, a contract, three promos, two contextual offers, a
        // conversion offer, a reward box of the dev server's own style and the piggy bank; then the
        // field controller, three locations, six buildings, two shields and the advert's coins; the slot machine, the
        // challenge's slot machine and the extra-symbol bonus; the daily quest with three tasks and the daily bonus; two reward boxes,
        // the prize wheel, the cards wheel and the pyramid with four friends (no collect game without
        // --collect-at-login); the personal event and its time
        // bonus, the league tournament, the mini-tournament, the duel and the team competition; the
        // challenge with its location and reward track; the journal with two entries and an enemy,
        // an achievement with its waiting reward and the survey's hint.
        EXPECT_EQ(client.server.ItemCount(), 24u + 13u + 3u + 5u + 9u + 6u + 3u + 7u);
        EXPECT_EQ(client.server.FindItemOrNull(205), nullptr) << "a plain run lands on the map";
        const Server::Item* vip = client.server.FindItemOrNull(15);
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->Clazz(), Enums::ItemClass::premium);
        EXPECT_FALSE(vip->DescBool("disabled"));
        EXPECT_EQ(vip->Num2(), 1 | 2 | 4);
        const Server::Item* quest = client.server.FindItemOrNull(700);
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(quest->Clazz(), Enums::ItemClass::dailyQuest);
        EXPECT_EQ(quest->GetNum("tasksNum", 0), 3);
        EXPECT_FALSE(quest->DescBool("disabled")) << "the quest runs";
        const Server::Item* firstTask = client.server.FindItemOrNull(701);
        ASSERT_NE(firstTask, nullptr);
        EXPECT_TRUE(firstTask->GetFlag("isCompleted")) << "its reward waits";
        EXPECT_EQ(firstTask->DescResourceOrNull("style"), "spin");
        const Server::Item* dailyBonus = client.server.FindItemOrNull(710);
        ASSERT_NE(dailyBonus, nullptr);
        EXPECT_TRUE(dailyBonus->DescBool("claim")) << "a reward is due";
        const Server::Item* superBox = client.server.FindItemOrNull(201);
        ASSERT_NE(superBox, nullptr);
        EXPECT_EQ(superBox->Clazz(), Enums::ItemClass::varkoBox);
        EXPECT_EQ(superBox->DescResourceOrNull("style"), "varko_box_super_earnable");
        EXPECT_GT(superBox->GetLong("timeTo", 0), 0) << "the next box regenerates";
        const Server::Item* wheel = client.server.FindItemOrNull(202);
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->Clazz(), Enums::ItemClass::varkoWheel);
        EXPECT_TRUE(wheel->DescBool("active")) << "a free roll";
        const Server::Item* bonus = client.server.FindItemOrNull(13);
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->Clazz(), Enums::ItemClass::bonus);
        EXPECT_GT(bonus->GetLong("timeTo", 0), 0) << "the bonus runs until its end time";
        // No hint that opens a pop-up on the slot machine (--slot-hints brings the welcome).
        EXPECT_EQ(client.server.FindItemOrNull(10), nullptr);
        const Server::Item* hint = client.server.FindItemOrNull(11);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->DescStringOrNull("key"), "noAds");
        EXPECT_FALSE(hint->DescBool("active"));
        const Server::Item* harbor = client.server.FindItemOrNull(101);
        ASSERT_NE(harbor, nullptr);
        EXPECT_EQ(harbor->Clazz(), Enums::ItemClass::fieldLocation);
        client.server.DisconnectNow();
    }
    EXPECT_EQ(Log().find(peer.at("token").get<std::string>()), std::string::npos);
}

// The player's first location as a location screen shows it: the location's bundle from the
// dev server, its field through the screen base, and each building of the initial items on its
// slot with the view of its level.
TEST_F(DevServerTest, TheFirstLocationsFieldShowsItsBuildingsFromItsBundle) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    const auto& peer = payload.at("user").at("profile").at("core").at("peerInfo");
    GameClient game(Session());
    game.server.SubmitCommand(Server::ServerCommand_Connect{"127.0.0.1", GamePort(payload)});
    auto login = std::make_shared<MsgClient::LoginByToken>();
    login->set_token(peer.at("token").get<std::string>());
    game.server.SubmitCommand(Server::ServerCommand_SendMessage{std::shared_ptr<const google::protobuf::Message>(login)});
    ASSERT_TRUE(game.RunUntil([&] { return game.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();

    Engine::StoredSettings settings;  // memory only
    Varko::Framework::Bundles::BundlePlatform platform;
    platform.streamingAssetsPath = config.at("streamingAssets").get<std::string>();
    platform.cachePath = root / "cache-field";
    platform.settings = &settings;
    BundleManager manager({}, Varko::Framework::Bundles::BundleConfig::FromJson(config.at("bundleConfig").dump()), platform);
    std::optional<BundleManagerResult> manifest, location;
    manager.LoadManifest([&](const BundleManagerResult& r) { manifest = r; });
    ASSERT_TRUE(WaitFor([&] { return manifest.has_value(); }));
    manager.SetBundleParams(payload.at("env").at("externalResourcesBaseUrl").get<std::string>(), false);
    bool hashes = false;
    manager.LoadExternalBundleManifest([&] { hashes = true; });
    ASSERT_TRUE(WaitFor([&] {
        Engine::Http::Poll();
        return hashes;
    }));
    manager.LoadBundle("Harbour", [&](const BundleManagerResult& r) { location = r; });
    ASSERT_TRUE(WaitFor([&] {
        Engine::Http::Poll();
        return location.has_value();
    }));
    ASSERT_TRUE(location->Success()) << location->ToDebugString();

    Varko::Locations::FieldTemplates::RegisterAll();
    Varko::Client::ServerClient unconnected(Session(), std::make_shared<Engine::RealClock>());
    Varko::Core::ConfigManager configs(manager, unconnected);
    Engine::GameObject* screen = Engine::GameObject::Create("LocationBuild");
    auto* mode = screen->AddComponent<Varko::Locations::LocationMode>();
    mode->InstantiateField(configs, "Harbour");
    ASSERT_TRUE(mode->Field);
    Varko::Locations::FieldController& field = *mode->Field.Get();
    EXPECT_EQ(field.NumFieldItemSlots(), Varko::Locations::FieldTemplates::PLACES);
    EXPECT_EQ(field.NumSafeSlots(), Varko::Locations::FieldTemplates::SAFE_PLACES);

    int shown = 0;
    for (std::int32_t id = 100; id < 140; ++id) {
        const Server::Item* item = game.server.FindItemOrNull(id);
        if (item == nullptr || item->Clazz() != Enums::ItemClass::fieldItem || item->Num1() != 0) continue;
        Varko::Locations::FieldItemPawnDesc desc;
        desc.Position = Varko::Locations::FieldItemPosition::FromIndex(item->GetNum("position", -1));
        desc.Level = item->Num2();
        desc.Damaged = item->DescBool("mark");
        field.DisplayFieldItem(desc, false);
        const auto* slot = field.SlotOrNull(desc.Position);
        ASSERT_NE(slot, nullptr) << id;
        ASSERT_TRUE(slot->Used) << id;
        const Varko::Locations::FieldItemLevelConfig* level = nullptr;
        ASSERT_TRUE(configs.GetFieldConfig("Harbour")->TryGetFieldItemLevelConfig(desc.Position, desc.Level, level));
        const Engine::GameObject* view = desc.Damaged ? level->PawnDamaged() : level->PawnNormal();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(slot->object->Name(), view->Name() + "(Clone)") << id;
        ++shown;
    }
    EXPECT_EQ(shown, 3) << "the first location's three buildings";
    Engine::Object::DestroyImmediate(mode->FieldObject.Get());
    Engine::Object::DestroyImmediate(screen);
    Engine::Templates::Clear();
    game.server.DisconnectNow();
    Engine::Http::AbortAll();
}

// The shop: its catalogue after the initial items, and the scripted answers to purchases.
TEST_F(DevServerTest, GameServerSendsTheShopAndAnswersPurchases) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Shopper");
    const com::brisenkovald::game::protocol::MsgShop::Shop* catalog = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        for (const auto& event : client.events) {
            if (const auto* message = std::get_if<Server::ServerEvent_Message>(&event)) {
                if (auto* shop = dynamic_cast<const com::brisenkovald::game::protocol::MsgShop::Shop*>(message->message.get())) catalog = shop;
            }
        }
        return catalog != nullptr;
    })) << Log();
    std::vector<std::string> groups;
    for (const auto& lot : catalog->lot()) {
        if (groups.empty() || groups.back() != lot.group()) groups.push_back(lot.group());
    }
    EXPECT_EQ(groups,
              (std::vector<std::string>{"coins", "energy", "energy_sale", "offer_login", "offer_coins", "conversion", "diamonds", "combo",
                                        "contract", "vip", "repair", "restart", "piggy"}));
    const Server::Item* shopItem = client.server.FindItemOrNull(20);
    ASSERT_NE(shopItem, nullptr);
    EXPECT_EQ(shopItem->Type(), Enums::ItemType::shop);

    // An in-game purchase takes its price and grants its goods, the items' updates before the
    // status: energy_1 costs 10 diamonds and brings 50 energy.
    const std::int64_t diamonds = client.Held(kDiamonds);
    const std::int64_t energy = client.Held(kEnergy);
    const std::int64_t coins = client.Held(kCoins);
    ASSERT_EQ(diamonds, 25);
    client.Act(20, Enums::ActionChoice::Activate, 0, "energy_1");
    ASSERT_TRUE(client.RunUntil([&] { return client.PurchaseStatus("energy_1").has_value(); })) << Log();
    EXPECT_EQ(*client.PurchaseStatus("energy_1"), static_cast<std::int32_t>(Enums::PurchaseStatus::InGameSuccess));
    EXPECT_EQ(client.Held(kDiamonds), diamonds - 10);
    EXPECT_EQ(client.Held(kEnergy), energy + 50);

    // A price the player cannot pay (energy_2: 30 diamonds, 15 left) is refused and takes nothing;
    // a lot that is not sold in game currency is rejected.
    client.Act(20, Enums::ActionChoice::Activate, 0, "energy_2");
    ASSERT_TRUE(client.RunUntil([&] { return client.PurchaseStatus("energy_2").has_value(); })) << Log();
    EXPECT_EQ(*client.PurchaseStatus("energy_2"), static_cast<std::int32_t>(Enums::PurchaseStatus::InGameReject));
    EXPECT_EQ(client.Held(kDiamonds), diamonds - 10);
    EXPECT_EQ(client.Held(kEnergy), energy + 50);
    client.Act(20, Enums::ActionChoice::Activate, 0, "diamonds_1");
    ASSERT_TRUE(client.RunUntil([&] { return client.PurchaseStatus("diamonds_1").has_value(); })) << Log();
    EXPECT_EQ(*client.PurchaseStatus("diamonds_1"), static_cast<std::int32_t>(Enums::PurchaseStatus::Reject));

    // The coins lots' first entry comes with the shop item's 20 % more, as the coins page shows it.
    client.Act(20, Enums::ActionChoice::Activate, 0, "coins_1");
    ASSERT_TRUE(client.RunUntil([&] { return client.PurchaseStatus("coins_1").has_value(); })) << Log();
    EXPECT_EQ(client.Held(kCoins), coins + 120);
    EXPECT_EQ(client.Held(kDiamonds), diamonds - 20);

    // An in-app purchase waits for its receipt, then grants its goods with its success.
    client.Act(20, Enums::ActionChoice::BuyAndActivate, 0, "diamonds_1");
    ASSERT_TRUE(client.RunUntil([&] {
        return client.PurchaseStatus("diamonds_1") == static_cast<std::int32_t>(Enums::PurchaseStatus::Pending);
    })) << Log();
    EXPECT_EQ(client.Held(kDiamonds), diamonds - 20) << "nothing before the receipt";
    ASSERT_TRUE(SendStoreReceipt(config));
    ASSERT_TRUE(client.RunUntil([&] {
        return client.PurchaseStatus("diamonds_1") == static_cast<std::int32_t>(Enums::PurchaseStatus::Success);
    })) << Log();
    EXPECT_EQ(client.Held(kDiamonds), diamonds - 20 + 110);
    client.server.DisconnectNow();
}

// The VIP lot (a store lot of 30 days of VIP): its success prolongs the running VIP (#15) by 30
// days with the features a purchase grants and sets its new flag, which MarkRead clears.
TEST_F(DevServerTest, AVipPurchaseProlongsTheVipAndSetsItsNewFlag) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Vip");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    const Server::Item* vip = client.server.FindItemOrNull(15);
    ASSERT_NE(vip, nullptr);
    EXPECT_FALSE(vip->Bit());
    const std::int64_t end = vip->GetLong("timeTo", 0);

    client.Act(20, Enums::ActionChoice::BuyAndActivate, 0, "vip_30");
    ASSERT_TRUE(client.RunUntil([&] { return client.PurchaseStatus("vip_30").has_value(); })) << Log();
    ASSERT_TRUE(SendStoreReceipt(config));
    ASSERT_TRUE(client.RunUntil([&] {
        return client.PurchaseStatus("vip_30") == static_cast<std::int32_t>(Enums::PurchaseStatus::Success);
    })) << Log();
    vip = client.server.FindItemOrNull(15);
    EXPECT_TRUE(vip->Bit()) << "the activated window is due";
    EXPECT_EQ(vip->GetLong("timeTo", 0), end + 30 * 86'400'000LL);
    EXPECT_EQ(vip->Num2(), 1 | 2 | 4 | 8) << "the collect-all button comes with the purchase";
    client.Act(15, Enums::ActionChoice::MarkRead);
    ASSERT_TRUE(client.RunUntil([&] { return !client.server.FindItemOrNull(15)->Bit(); })) << Log();
    client.server.DisconnectNow();
}

// The cascade: the combo chain is sold in diamonds (5, 8, 10), each lot naming the next; buying a
// step takes its price and grants its goods, its VIP day among them.
TEST_F(DevServerTest, TheCascadeChainIsSoldInGameCurrency) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Cascade");
    ASSERT_TRUE(client.RunUntil([&] {
        return client.Catalog() != nullptr && client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1;
    })) << Log();
    std::vector<std::tuple<std::string, std::int32_t, std::string>> combo;
    for (const auto& lot : client.Catalog()->lot()) {
        if (lot.group() != "combo") continue;
        std::string next;
        for (const auto& tag : lot.tag()) {
            if (tag.rfind("NextLotId:", 0) == 0) next = tag.substr(10);
        }
        EXPECT_EQ(lot.in_game_price().packed_type(), static_cast<std::int32_t>(Enums::ItemType::diamonds)) << lot.id();
        combo.emplace_back(lot.id(), lot.in_game_price().num(), next);
    }
    EXPECT_EQ(combo, (std::vector<std::tuple<std::string, std::int32_t, std::string>>{
                         {"combo_1", 5, "combo_2"}, {"combo_2", 8, "combo_3"}, {"combo_3", 10, ""}}));

    const std::int64_t coins = client.Held(kCoins);
    const std::int64_t energy = client.Held(kEnergy);
    client.Act(20, Enums::ActionChoice::Activate, 0, "combo_1");
    ASSERT_TRUE(client.RunUntil([&] { return client.PurchaseStatus("combo_1").has_value(); })) << Log();
    EXPECT_EQ(*client.PurchaseStatus("combo_1"), static_cast<std::int32_t>(Enums::PurchaseStatus::InGameSuccess));
    EXPECT_EQ(client.Held(kDiamonds), 20);
    EXPECT_EQ(client.Held(kCoins), coins + 1000);
    EXPECT_EQ(client.Held(kEnergy), energy + 100);
    EXPECT_TRUE(client.server.FindItemOrNull(15)->Bit()) << "its VIP day";
    client.Act(20, Enums::ActionChoice::Activate, 0, "combo_2");
    ASSERT_TRUE(client.RunUntil([&] { return client.PurchaseStatus("combo_2").has_value(); })) << Log();
    EXPECT_EQ(client.Held(kDiamonds), 12);
    EXPECT_EQ(client.Held(kCoins), coins + 3000);
    client.server.DisconnectNow();
}

// The level (#5): each spin of the main slot machine adds 250 stars a bet unit; level 2 begins
// at 1000, so the fourth spin at bet 1 raises the level and leaves its prize (200k coins, 5
// diamonds, 10 energy) waiting behind the next level's reward; the pop-up's collect (Default) pays it and
// commits the level.
TEST_F(DevServerTest, SpinsRaiseTheLevelAndItsCollectPaysThePrize) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Climber");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    const Server::Item* level = client.server.FindItemOrNull(5);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Num1(), 1);
    EXPECT_EQ(level->Num4(), 1000);
    for (int i = 1; i <= 3; ++i) {
        client.Act(30, Enums::ActionChoice::Activate, 1);
        ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(5)->Num3() == 250 * i; })) << Log();
    }
    EXPECT_EQ(client.server.FindItemOrNull(5)->Num1(), 1);
    client.Act(30, Enums::ActionChoice::Activate, 1);
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(5)->Num1() == 2; })) << Log();
    level = client.server.FindItemOrNull(5);
    EXPECT_EQ(level->Num2(), 1) << "the prize waits";
    EXPECT_EQ(level->Num3(), 1000);
    EXPECT_EQ(level->Num4(), 3000);
    EXPECT_EQ(level->GetLong("startLevelScores", -1), 1000);
    const auto packed = [](Enums::ItemType type, std::int32_t count) { return (static_cast<std::int32_t>(type) << 18) | count; };
    EXPECT_EQ(std::vector<std::int32_t>(level->GetNums().begin(), level->GetNums().end()), (std::vector<std::int32_t>{3, packed(Enums::ItemType::coins, 300), packed(Enums::ItemType::diamonds, 5),
                                                           packed(Enums::ItemType::energy, 10), packed(Enums::ItemType::coins, 200),
                                                           packed(Enums::ItemType::diamonds, 5), packed(Enums::ItemType::energy, 10)}));

    const std::int64_t coins = client.Held(kCoins);
    const std::int64_t energy = client.Held(kEnergy);
    client.Act(5, Enums::ActionChoice::Default);
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(5)->Num2() == 2; })) << Log();
    EXPECT_EQ(client.Held(kCoins), coins + 200);
    EXPECT_EQ(client.Held(kDiamonds), 30);
    EXPECT_EQ(client.Held(kEnergy), energy + 10);
    EXPECT_EQ(client.server.FindItemOrNull(5)->GetNums().size(), 4U) << "only the next level's reward is left";
    client.server.DisconnectNow();
}

// The jackpot (#14) holds 140 gold bars at stage 1 (limits 0, 100, 250); each spin of the main
// slot machine adds 40 a bet unit, so the third at bet 1 passes 250 and raises the stage, told
// once by the stage notification; a spin at bet 2 on the last stage adds 80 and raises nothing.
TEST_F(DevServerTest, SlotSpinsFeedTheJackpotAndRaiseItsStage) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Hoarder");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    const auto jackpot = [&] { return client.server.FindItemOrNull(14); };
    ASSERT_NE(jackpot(), nullptr);
    EXPECT_EQ(jackpot()->Num1(), 140);
    EXPECT_EQ(jackpot()->Num2(), 1);
    for (int i = 1; i <= 2; ++i) {
        client.Act(30, Enums::ActionChoice::Activate, 1);
        ASSERT_TRUE(client.RunUntil([&] { return jackpot()->Num1() == 140 + 40 * i; })) << Log();
        EXPECT_EQ(jackpot()->Num2(), 1) << "below 250";
    }
    EXPECT_TRUE(client.Notifications(Enums::NotificationType::PersonalJackPotStage).empty());
    client.Act(30, Enums::ActionChoice::Activate, 1);
    ASSERT_TRUE(client.RunUntil([&] { return jackpot()->Num1() == 260; })) << Log();
    EXPECT_EQ(jackpot()->Num2(), 2);
    const auto rises = client.Notifications(Enums::NotificationType::PersonalJackPotStage);
    ASSERT_EQ(rises.size(), 1U);
    EXPECT_EQ(rises[0].arg1(), 2);
    EXPECT_EQ(jackpot()->GetNum("rolls", -1), 0) << "the slot's spins use none of the roulette's";

    client.Act(30, Enums::ActionChoice::Activate, 2);
    ASSERT_TRUE(client.RunUntil([&] { return jackpot()->Num1() == 340; })) << Log();
    EXPECT_EQ(jackpot()->Num2(), 2) << "the last stage";
    EXPECT_EQ(client.Notifications(Enums::NotificationType::PersonalJackPotStage).size(), 1U);
    client.server.DisconnectNow();
}

// The piggy bank (#25) is full (50k coins, 3 diamonds) and sold by its lot group's store lot;
// a Collect before the purchase pays nothing; once the receipt is accepted the bank is
// collectable, and its Collect pays it out (the notification with the rewards) and empties it.
TEST_F(DevServerTest, ThePiggyBankIsBoughtThenCollected) {
    const OwnDevServer own(root / "piggy", {});
    ASSERT_TRUE(own.Ready()) << own.Log();
    const auto payload = LogInAt(own.config);
    ASSERT_TRUE(payload.is_object()) << own.Log();
    GameClient client(SessionOf(own.config));
    client.LogInByName(GamePort(payload), "Saver");
    ASSERT_TRUE(client.RunUntil([&] {
        return client.Catalog() != nullptr && client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1;
    })) << own.Log();
    const Server::Item* piggy = client.server.FindItemOrNull(25);
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(piggy->DescStringOrNull("text"), "piggy") << "the lot group";
    EXPECT_TRUE(piggy->DescBool("claim")) << "full";
    EXPECT_FALSE(piggy->Bit());
    bool lotFound = false;
    for (const auto& lot : client.Catalog()->lot()) lotFound |= lot.group() == "piggy" && !lot.store_lot_id().empty();
    EXPECT_TRUE(lotFound);

    const std::int64_t coins = client.Held(kCoins);
    client.Act(25, Enums::ActionChoice::Collect);
    client.Act(20, Enums::ActionChoice::BuyAndActivate, 0, "piggy_1");
    ASSERT_TRUE(client.RunUntil([&] { return client.PurchaseStatus("piggy_1").has_value(); })) << own.Log();
    EXPECT_TRUE(client.Notifications(Enums::NotificationType::PiggyBankCollect).empty());
    EXPECT_EQ(client.Held(kCoins), coins);
    ASSERT_TRUE(SendStoreReceipt(own.config));
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(25)->Bit(); })) << own.Log();
    client.Act(25, Enums::ActionChoice::Collect);
    ASSERT_TRUE(client.RunUntil([&] { return !client.Notifications(Enums::NotificationType::PiggyBankCollect).empty(); })) << own.Log();
    const auto paid = client.Notifications(Enums::NotificationType::PiggyBankCollect).front();
    ASSERT_EQ(paid.args_size(), 2);
    EXPECT_EQ(paid.args(0), (static_cast<std::int32_t>(Enums::ItemType::coins) << 18) | 50);
    EXPECT_EQ(client.Held(kCoins), coins + 50);
    EXPECT_EQ(client.Held(kDiamonds), 28);
    piggy = client.server.FindItemOrNull(25);
    EXPECT_FALSE(piggy->Bit());
    EXPECT_TRUE(piggy->GetNums().empty());
    EXPECT_FALSE(piggy->DescBool("claim"));
    client.server.DisconnectNow();
}

// With --parrot the first answered spin grants a parrot game (#204) of three parrots; a tapped
// parrot is rewarded (the notification with its index and reward, the coins paid, the item
// counting it), a parrot that is not in the game is not, and MarkRead ends the game.
TEST_F(DevServerTest, AServerStartedWithParrotGrantsAParrotGameAtTheFirstSpin) {
    const OwnDevServer own(root / "parrot", {"--parrot"});
    ASSERT_TRUE(own.Ready()) << own.Log();
    const auto payload = LogInAt(own.config);
    ASSERT_TRUE(payload.is_object()) << own.Log();
    GameClient client(SessionOf(own.config));
    client.LogInByName(GamePort(payload), "Birdwatcher");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << own.Log();
    EXPECT_EQ(client.server.FindItemOrNull(204), nullptr) << "not at log-in, where the client would end it at once";
    client.Act(30, Enums::ActionChoice::Activate, 1);
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(204) != nullptr; })) << own.Log();
    const Server::Item* parrot = client.server.FindItemOrNull(204);
    EXPECT_EQ(parrot->Clazz(), Enums::ItemClass::parrot);
    EXPECT_EQ(parrot->Num1(), 3);
    EXPECT_EQ(parrot->Num2(), 0);

    const std::int64_t coins = client.Held(kCoins);
    client.Act(204, Enums::ActionChoice::Collect, 4);
    client.Act(204, Enums::ActionChoice::Collect, 1);
    ASSERT_TRUE(client.RunUntil([&] { return !client.Notifications(Enums::NotificationType::ParrotResult).empty(); })) << own.Log();
    const auto rewards = client.Notifications(Enums::NotificationType::ParrotResult);
    ASSERT_EQ(rewards.size(), 1U) << "parrot 4 is not in the game";
    EXPECT_EQ(rewards[0].arg1(), 1);
    EXPECT_EQ(rewards[0].item(), (static_cast<std::int32_t>(Enums::ItemType::coins) << 18) | 5);
    EXPECT_EQ(client.Held(kCoins), coins + 5);
    EXPECT_EQ(client.server.FindItemOrNull(204)->Num2(), 1);
    client.Act(204, Enums::ActionChoice::MarkRead);
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(204) == nullptr; })) << own.Log();
    client.Act(30, Enums::ActionChoice::Activate, 1);
    ASSERT_TRUE(client.RunUntil([&] { return client.Notifications(Enums::NotificationType::BanditResult).size() == 2; })) << own.Log();
    EXPECT_EQ(client.server.FindItemOrNull(204), nullptr) << "one parrot game a run";
    client.server.DisconnectNow();
}

// The prize wheel (#202) starts with a free roll and no countdown; a roll pays its sector, moves
// to the next roulette and counts the next free roll down from then.
TEST_F(DevServerTest, APrizeWheelRollCountsTheNextFreeRollDown) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Roller");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    const Server::Item* wheel = client.server.FindItemOrNull(202);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->Num1(), 0);
    EXPECT_EQ(wheel->Num3(), 0) << "no countdown before the first roll";
    const std::int64_t before =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    client.Act(202, Enums::ActionChoice::Activate);
    ASSERT_TRUE(client.RunUntil([&] { return !client.Notifications(Enums::NotificationType::VarkoWheel).empty(); })) << Log();
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(202)->Num1() == 1; })) << Log();
    const std::int64_t next = client.server.FindItemOrNull(202)->Num3();
    EXPECT_GE(next, before + 4 * 3'600'000) << "four hours after the roll";
    EXPECT_LT(next, before + 4 * 3'600'000 + 60'000);
    client.server.DisconnectNow();
}

// The friends pyramid offers itself (#210's bit) and the session start's offers end with its
// invitation offer, so the offer window comes in that queue.
TEST_F(DevServerTest, TheSessionStartOffersThePyramidInvitation) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Inviter");
    const com::brisenkovald::game::protocol::MsgConfig::SharedConfig* shared = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        for (const auto& event : client.events) {
            if (const auto* message = std::get_if<Server::ServerEvent_Message>(&event)) {
                if (auto* c = dynamic_cast<const com::brisenkovald::game::protocol::MsgConfig::SharedConfig*>(message->message.get())) shared = c;
            }
        }
        return shared != nullptr && client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1;
    })) << Log();
    const auto clientConfig = nlohmann::json::parse(shared->client_config());
    std::vector<std::string> sessionStart;
    for (const auto& trigger : clientConfig.at("offersConfig").at("triggers")) {
        if (trigger.at("trigger") != "SessionStart") continue;
        for (const auto& layer : trigger.at("layers")) {
            for (const auto& widget : layer.value("widgets", nlohmann::json::array())) sessionStart.push_back(widget.at("offerWidget"));
        }
    }
    EXPECT_NE(std::find(sessionStart.begin(), sessionStart.end(), "FriendsPyramid"), sessionStart.end());
    const Server::Item* pyramid = client.server.FindItemOrNull(210);
    ASSERT_NE(pyramid, nullptr);
    EXPECT_TRUE(pyramid->Bit()) << "it shows its intro";
    client.server.DisconnectNow();
}

// A build (BuyAndActivate on a building of the second location): its price taken, its level
// raised, its stars sent (the notification before the building's and the location's updates)
// and the location's progress moved on 40 % -> 55 %, past the 50 % threshold, whose reward its
// Collect pays; a second build of a building with a decoration ahead builds the decoration. The
// world shield's purchase for diamonds sets the shield.
TEST_F(DevServerTest, ABuildTakesItsPriceRaisesTheBuildingAndMovesTheProgress) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Builder");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    const std::int64_t coins = client.Held(kCoins);
    EXPECT_EQ(client.server.FindItemOrNull(120)->Num2(), 0);
    EXPECT_EQ(client.server.FindItemOrNull(120)->GetNum("nextCost", 0), 120);

    client.Act(120, Enums::ActionChoice::BuyAndActivate);
    ASSERT_TRUE(client.RunUntil([&] { return !client.Notifications(Enums::NotificationType::BuiltFieldItem).empty(); })) << Log();
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(120)->Num2() == 1; })) << Log();
    const auto built = client.Notifications(Enums::NotificationType::BuiltFieldItem).front();
    EXPECT_EQ(built.arg1(), 100) << "stars";
    EXPECT_EQ(built.arg2(), 1) << "the location";
    ASSERT_EQ(built.args_size(), 3);
    EXPECT_EQ(built.args(0), 0) << "the building's place";
    EXPECT_EQ(built.args(1), 1) << "its new level";
    EXPECT_EQ(client.Held(kCoins), coins - 120);
    EXPECT_EQ(client.server.FindItemOrNull(5)->Num3(), 100) << "the stars count for the level";
    const Server::Item* town = client.server.FindItemOrNull(102);
    EXPECT_EQ(town->GetNum("currentProgressReward", 0), 55);
    EXPECT_TRUE(town->GetFlag("hasProgressReward"));
    EXPECT_EQ(town->GetNum("nextProgressReward0", -1), 100) << "the 50 % threshold is passed";

    client.Act(102, Enums::ActionChoice::Collect);
    ASSERT_TRUE(client.RunUntil([&] { return !client.Notifications(Enums::NotificationType::LocationProgressReward).empty(); })) << Log();
    const auto reward = client.Notifications(Enums::NotificationType::LocationProgressReward).front();
    EXPECT_EQ(reward.arg1(), 1);
    EXPECT_EQ(reward.arg2(), 50);
    ASSERT_TRUE(client.RunUntil([&] { return !client.server.FindItemOrNull(102)->GetFlag("hasProgressReward"); })) << Log();
    EXPECT_EQ(client.Held(kCoins), coins - 120 + 100);

    client.Act(121, Enums::ActionChoice::BuyAndActivate);
    ASSERT_TRUE(client.RunUntil([&] { return client.Notifications(Enums::NotificationType::BuiltFieldItem).size() == 2; })) << Log();
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(121)->GetNum("decorations", 0) == 1; })) << Log();
    EXPECT_EQ(client.server.FindItemOrNull(121)->Num2(), 1);

    const std::int64_t diamonds = client.Held(kDiamonds);
    EXPECT_FALSE(client.server.FindItemOrNull(130)->DescBool("active"));
    client.Act(130, Enums::ActionChoice::Activate);
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(130)->DescBool("active"); })) << Log();
    EXPECT_EQ(client.Held(kDiamonds), diamonds - 20);
    EXPECT_GT(client.server.FindItemOrNull(130)->GetLong("timeTo", 0), 0);
    client.server.DisconnectNow();
}

// A building that can still be built holds no gift: the build screen takes a gift there for a
// fault of the server's (it logs an error and collects it). The second location's third building
// is built to its top with none.
TEST_F(DevServerTest, NoBuildingThatCanStillBeBuiltHoldsAGift) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Builder");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    for (const std::int32_t id : {110, 111, 112, 120, 121, 122}) {
        const Server::Item* building = client.server.FindItemOrNull(id);
        ASSERT_NE(building, nullptr) << id;
        EXPECT_TRUE(!building->DescBool("claim") || building->DescBool("active")) << "building " << id << " holds a gift";
    }
    client.Act(122, Enums::ActionChoice::BuyAndActivate);
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(122)->Num2() == 2; })) << Log();
    EXPECT_FALSE(client.server.FindItemOrNull(122)->DescBool("claim"));
    client.server.DisconnectNow();
}

// The duel (#805) against the scripted opponent 2001: a start moves the stock into the duel and
// matches, the opponent is found and the duel starts; in each of the three rounds the opponent
// bets (its activity and a chat line), the player's bet of 20 credits beats it, the round's result
// carries both bets and 10,000 coins; after the last round the super prize and the game's result
// arrive, and the claim pays what was earned and returns to the lobby with the chips won.
TEST_F(DevServerTest, TheDuelIsPlayedThroughAgainstTheScriptedOpponent) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Duellist");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    using States = Enums::ItemStates;
    const auto state = [&] { return static_cast<States>(client.server.FindItemOrNull(805)->State()); };
    ASSERT_EQ(state(), States::ShuffleFSM_disabled);
    const std::int64_t coins = client.Held(kCoins);

    client.Act(805, Enums::ActionChoice::Activate);
    ASSERT_TRUE(client.RunUntil([&] { return state() == States::ShuffleFSM_matching; })) << Log();
    EXPECT_EQ(client.server.FindItemOrNull(805)->Num3(), 0);
    EXPECT_EQ(client.server.FindItemOrNull(805)->GetNum("Chip1", 0), 12) << "the stock goes into the duel";
    EXPECT_GT(client.server.FindItemOrNull(805)->GetLong("timeFrom", 0), 0);
    ASSERT_TRUE(client.RunUntil([&] { return state() == States::ShuffleFSM_waitGameStart; })) << Log();
    EXPECT_EQ(client.server.FindItemOrNull(805)->Num3(), 2001);
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(client.RunUntil([&] {
            return state() == States::ShuffleFSM_gameRound && client.server.FindItemOrNull(805)->GetNum("RoundIndex", 0) == round;
        })) << Log();
        ASSERT_TRUE(client.RunUntil([&] {
            return client.Notifications(Enums::NotificationType::ShuffleTargetActivity).size() == static_cast<std::size_t>(round);
        })) << Log();
        EXPECT_TRUE(client.server.FindItemOrNull(805)->GetFlag("EnemyReady"));
        auto bet = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
        bet->set_item(805);
        bet->set_choice(static_cast<std::int32_t>(Enums::ActionChoice::Activate));
        for (const std::int64_t value : {10, 2, 0, round}) bet->add_args(value);
        client.server.SubmitCommand(Server::ServerCommand_SendMessage{bet});
        ASSERT_TRUE(client.RunUntil([&] {
            return client.Notifications(Enums::NotificationType::ShuffleRoundResult).size() == static_cast<std::size_t>(round);
        })) << Log();
        const auto result = client.Notifications(Enums::NotificationType::ShuffleRoundResult).back();
        EXPECT_TRUE(result.flag1()) << "round " << round;
        ASSERT_EQ(result.args_size(), 7);
        EXPECT_EQ(result.args(0), 10);
        EXPECT_EQ(result.args(1), 2);
        EXPECT_EQ(result.arg1(), 1);
        EXPECT_EQ(result.args(6), (static_cast<std::int32_t>(Enums::ItemType::coins) << 18) | 10);
    }
    EXPECT_EQ(client.Notifications(Enums::NotificationType::ShuffleChatMessage).size(), 3U);
    EXPECT_EQ(client.Notifications(Enums::NotificationType::ShuffleChatMessage).front().arg5(), 2001);
    ASSERT_TRUE(client.RunUntil([&] { return !client.Notifications(Enums::NotificationType::ShuffleGameComplete).empty(); })) << Log();
    const auto complete = client.Notifications(Enums::NotificationType::ShuffleGameComplete).front();
    EXPECT_EQ(complete.arg1(), static_cast<std::int32_t>(Enums::ShuffleFinishReason::AllRounds));
    EXPECT_TRUE(complete.flag1());
    EXPECT_EQ(client.Notifications(Enums::NotificationType::ShuffleSuperPrizeReceived).size(), 1U);
    ASSERT_TRUE(client.RunUntil([&] { return state() == States::ShuffleFSM_gameFinished; })) << Log();
    const Server::Item* duel = client.server.FindItemOrNull(805);
    EXPECT_EQ(duel->Num3(), 2001);
    EXPECT_EQ(duel->GetNum("MyScore", 0), 3);
    EXPECT_EQ(duel->GetNums().size(), 3) << "the rounds' rewards";
    EXPECT_EQ(duel->GetNum("EarnedSuperPrize", 0), (static_cast<std::int32_t>(Enums::ItemType::coins) << 18) | 50);

    client.Act(805, Enums::ActionChoice::Default);
    ASSERT_TRUE(client.RunUntil([&] { return state() == States::ShuffleFSM_disabled; })) << Log();
    EXPECT_EQ(client.Held(kCoins), coins + 3 * 10 + 50);
    duel = client.server.FindItemOrNull(805);
    EXPECT_EQ(duel->Num3(), 0);
    EXPECT_EQ(duel->GetNum("StockedChips1", 0), 12 + 1 + 2) << "the chips won";
    EXPECT_EQ(duel->GetNum("StockedChips2", 0), 4 + 1);
    EXPECT_EQ(duel->GetNum("Chip1", -1), 0);
    client.server.DisconnectNow();
}

// The slot machine: a spin gets its result while energy lasts, then a refusal.
TEST_F(DevServerTest, GameServerAnswersSpinsUntilTheEnergyIsSpent) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Spinner");
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(30) != nullptr; })) << Log();
    const Server::Item* slot = client.server.FindItemOrNull(30);
    EXPECT_EQ(slot->Clazz(), Enums::ItemClass::bandit);
    EXPECT_EQ(slot->Num1(), 10) << "highest bet";
    EXPECT_EQ(slot->GetNum("priceType", 0), static_cast<std::int32_t>(Enums::ItemType::energy));
    EXPECT_FALSE(slot->Descriptor().GetById("barrel").Str.value_or("").empty());
    const std::int32_t energy = client.server.FindItemOrNull(2)->Num1();

    const auto notifications = [&](Enums::NotificationType type) {
        std::size_t count = 0;
        for (const auto& event : client.events) {
            if (const auto* n = std::get_if<Server::ServerEvent_Notification>(&event)) {
                count += n->notification.notification_type() == static_cast<std::int32_t>(type) ? 1 : 0;
            }
        }
        return count;
    };
    const auto spin = [&](std::int32_t bet, std::int32_t item = 30) {
        auto action = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
        action->set_item(item);
        action->set_choice(static_cast<std::int32_t>(Enums::ActionChoice::Activate));
        action->set_arg1(bet);
        client.server.SubmitCommand(Server::ServerCommand_SendMessage{action});
    };
    const std::int32_t spins = energy / 10;
    for (std::int32_t i = 1; i <= spins; ++i) {
        spin(10);
        ASSERT_TRUE(client.RunUntil([&] { return notifications(Enums::NotificationType::BanditResult) == static_cast<std::size_t>(i); }))
            << Log();
    }
    EXPECT_EQ(client.server.FindItemOrNull(2)->Num1(), energy - spins * 10) << "each spin costs its bet in energy";
    EXPECT_EQ(client.server.FindItemOrNull(30)->Num2(), 10) << "the last bet";
    spin(10);
    ASSERT_TRUE(client.RunUntil([&] { return notifications(Enums::NotificationType::CantSpend) == 1; })) << Log();
    EXPECT_EQ(notifications(Enums::NotificationType::BanditResult), static_cast<std::size_t>(spins));

    // The challenge's machine (#303) costs 1,000 coins a bet unit, answers for its challenge and
    // pays its tokens into the challenge's location (#301).
    const Server::Item* challengeSlot = client.server.FindItemOrNull(303);
    ASSERT_NE(challengeSlot, nullptr);
    EXPECT_EQ(challengeSlot->GetNum("cid", 0), 1);
    EXPECT_EQ(challengeSlot->GetNum("priceType", 0), static_cast<std::int32_t>(Enums::ItemType::coins));
    const std::int64_t coins = client.server.FindItemOrNull(1)->Num3();
    const std::int32_t tokens = client.server.FindItemOrNull(301)->Num2();
    spin(2, 303);
    ASSERT_TRUE(client.RunUntil([&] { return notifications(Enums::NotificationType::ChallengeBanditResult) == 1; })) << Log();
    for (const auto& event : client.events) {
        const auto* n = std::get_if<Server::ServerEvent_Notification>(&event);
        if (n == nullptr || n->notification.notification_type() != static_cast<std::int32_t>(Enums::NotificationType::ChallengeBanditResult)) continue;
        EXPECT_EQ(n->notification.arg1(), 1) << "the challenge";
        EXPECT_EQ(n->notification.arg2(), 2) << "the bet";
        ASSERT_EQ(n->notification.args_size(), 5);
        const bool three = n->notification.args(0) == n->notification.args(1) && n->notification.args(1) == n->notification.args(2);
        EXPECT_EQ(n->notification.args(4), three ? 10 : 0);
        EXPECT_EQ(client.server.FindItemOrNull(301)->Num2(), tokens + n->notification.args(4));
    }
    EXPECT_EQ(client.server.FindItemOrNull(1)->Num3(), coins - 2) << "in thousands";

    // The extra-symbol bonus is new until it is marked read.
    const Server::Item* extra = client.server.FindItemOrNull(31);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Clazz(), Enums::ItemClass::bonus);
    EXPECT_TRUE(extra->Bit());
    auto read = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
    read->set_item(31);
    read->set_choice(static_cast<std::int32_t>(Enums::ActionChoice::MarkRead));
    client.server.SubmitCommand(Server::ServerCommand_SendMessage{read});
    ASSERT_TRUE(client.RunUntil([&] { return !client.server.FindItemOrNull(31)->Bit(); })) << Log();
    client.server.DisconnectNow();
}

// The team competition (#804): the player's team 0 leads 120 to 95; each challenge spin scores 10
// a bet for the player and his team and 5 a bet for the rival; at 150 the race is over, its item
// goes and the result (#807) waits with the winners' 30k coins, which its Collect pays.
TEST_F(DevServerTest, ChallengeSpinsScoreTheTeamCompetitionUntilItsResultIsCollected) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Racer");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    const auto race = [&] { return client.server.FindItemOrNull(804); };
    ASSERT_NE(race(), nullptr);
    EXPECT_EQ(race()->Clazz(), Enums::ItemClass::competition);
    EXPECT_EQ(race()->GetNum("team", -1), 0);
    EXPECT_EQ(race()->Num1(), 25) << "the player's score";
    EXPECT_EQ(race()->Num2(), 40) << "his place, from 0";
    EXPECT_EQ(race()->GetLong("t0", -1), 120);
    EXPECT_EQ(race()->GetLong("t1", -1), 95);
    EXPECT_GT(race()->GetLong("nextTime", 0), 0);

    const auto spin = [&](std::int32_t bet) {
        auto action = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
        action->set_item(303);
        action->set_choice(static_cast<std::int32_t>(Enums::ActionChoice::Activate));
        action->set_arg1(bet);
        client.server.SubmitCommand(Server::ServerCommand_SendMessage{action});
    };
    spin(1);
    ASSERT_TRUE(client.RunUntil([&] { return race() != nullptr && race()->GetLong("t0", -1) == 130; })) << Log();
    EXPECT_EQ(race()->GetLong("t1", -1), 100);
    EXPECT_EQ(race()->Num1(), 35);
    EXPECT_EQ(race()->Num2(), 2) << "past the top list's last row (33)";
    EXPECT_EQ(client.server.FindItemOrNull(807), nullptr);

    spin(2);
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(807) != nullptr; })) << Log();
    EXPECT_EQ(race(), nullptr) << "the race is over";
    const Server::Item* result = client.server.FindItemOrNull(807);
    EXPECT_EQ(result->Clazz(), Enums::ItemClass::competitionCup);
    EXPECT_EQ(result->Num1(), 0) << "the player's team";
    EXPECT_EQ(result->GetLong("t0", -1), 150);
    EXPECT_EQ(result->GetLong("t1", -1), 110);
    ASSERT_EQ(result->GetNums().size(), 1);
    EXPECT_EQ(result->GetNums()[0], (static_cast<std::int32_t>(Enums::ItemType::coins) << 18) | 30);

    const std::int64_t coins = client.server.FindItemOrNull(1)->Num3();
    auto collect = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
    collect->set_item(807);
    collect->set_choice(static_cast<std::int32_t>(Enums::ActionChoice::Collect));
    client.server.SubmitCommand(Server::ServerCommand_SendMessage{collect});
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(807) == nullptr; })) << Log();
    EXPECT_EQ(client.server.FindItemOrNull(1)->Num3(), coins + 30);
    // A spin after the race scores nothing, and a second Collect pays nothing.
    spin(1);
    client.server.SubmitCommand(Server::ServerCommand_SendMessage{collect});
    ASSERT_TRUE(client.RunUntil([] { return Log().find("[DevServer] [Competition] no result to collect") != std::string::npos; })) << Log();
    EXPECT_EQ(Log().find("[DevServer] [Competition] challenge spin x1: score 55"), std::string::npos);
    EXPECT_EQ(race(), nullptr);
    client.server.DisconnectNow();
}

// The challenge (#300, its location #301 with 25 tokens and three buildings of cost 10, its
// reward track #302 of two rows): a build takes its cost in tokens, raises the building (its next
// step costs 20) and the score (a reward level every 10); too few tokens answer ChallengeNoTokens
// with the tokens missing; a claim pays the next regular reward reached (100k, then 200k coins)
// and the battle-pass line waits for its pass; the slot machine's tokens join the built location;
// the last reward level ends the challenge, which no build changes any more and whose MarkRead
// deletes it with its slot machine.
TEST_F(DevServerTest, TheChallengeIsBuiltClaimedEndedAndArchived) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Builder");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    const auto item = [&](std::int32_t id) { return client.server.FindItemOrNull(id); };
    const auto act = [&](std::int32_t id, Enums::ActionChoice choice, std::int32_t arg1, bool flag = false) {
        auto action = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
        action->set_item(id);
        action->set_choice(static_cast<std::int32_t>(choice));
        action->set_arg1(arg1);
        action->set_flag(flag);
        client.server.SubmitCommand(Server::ServerCommand_SendMessage{action});
    };
    const auto logged = [](const std::string& text) { return Log().find(text) != std::string::npos; };
    const auto levels = [&] {
        const auto& nums = item(301)->GetNums();
        return std::vector<std::int32_t>(nums.begin(), nums.end());
    };
    constexpr auto kActive = static_cast<std::int32_t>(Enums::ItemStates::ChallengeFSM_active);
    constexpr auto kFinished = static_cast<std::int32_t>(Enums::ItemStates::ChallengeFSM_finished);
    ASSERT_NE(item(300), nullptr);
    EXPECT_EQ(item(300)->State(), kActive);
    EXPECT_EQ(item(301)->Num2(), 25);
    EXPECT_EQ(levels(), (std::vector<std::int32_t>{0, 10, 0, 10, 0, 10}));

    act(301, Enums::ActionChoice::Activate, 0);
    ASSERT_TRUE(client.RunUntil([&] { return item(301)->Num2() == 15; })) << Log();
    EXPECT_EQ(levels(), (std::vector<std::int32_t>{1, 20, 0, 10, 0, 10}));
    EXPECT_EQ(item(302)->Num1(), 1) << "one reward level";
    EXPECT_EQ(item(302)->GetNum("scores", -1), 10);
    EXPECT_EQ(item(302)->GetNum("startScores", -1), 10);
    EXPECT_EQ(item(302)->GetNum("nextScores", -1), 20);

    act(301, Enums::ActionChoice::Activate, 0);
    ASSERT_TRUE(client.RunUntil([&] { return !client.Notifications(Enums::NotificationType::ChallengeNoTokens).empty(); })) << Log();
    const auto refused = client.Notifications(Enums::NotificationType::ChallengeNoTokens).front();
    EXPECT_EQ(refused.item(), 1) << "the challenge's number";
    EXPECT_EQ(refused.arg1(), 5) << "the tokens missing";
    EXPECT_EQ(item(301)->Num2(), 15);

    const std::int64_t coins = item(1)->Num3();
    act(302, Enums::ActionChoice::Collect, 0);
    ASSERT_TRUE(client.RunUntil([&] { return item(302)->GetNum("committedRegular", 0) == 1; })) << Log();
    EXPECT_EQ(item(1)->Num3(), coins + 100) << "in thousands";
    for (const bool extended : {false, true}) act(302, Enums::ActionChoice::Collect, 0, extended);
    ASSERT_TRUE(client.RunUntil([&] { return logged("battle-pass claim refused: reward 0 not reached (no battle pass)"); })) << Log();
    EXPECT_TRUE(logged("regular claim refused: reward 1 not reached")) << Log();
    EXPECT_EQ(item(1)->Num3(), coins + 100);
    act(300, Enums::ActionChoice::MarkRead, 0);
    ASSERT_TRUE(client.RunUntil([&] { return logged("archive refused: the challenge still runs"); })) << Log();

    // A challenge spin pays into the location as built here, not into the machine's old copy.
    act(303, Enums::ActionChoice::Activate, 1);
    ASSERT_TRUE(client.RunUntil([&] { return !client.Notifications(Enums::NotificationType::ChallengeBanditResult).empty(); })) << Log();
    const auto spin = client.Notifications(Enums::NotificationType::ChallengeBanditResult).front();
    EXPECT_EQ(item(301)->Num2(), 15 + spin.args(4));
    EXPECT_EQ(levels(), (std::vector<std::int32_t>{1, 20, 0, 10, 0, 10}));

    act(301, Enums::ActionChoice::Activate, 1);
    ASSERT_TRUE(client.RunUntil([&] { return item(300)->State() == kFinished; })) << Log();
    EXPECT_EQ(item(302)->Num1(), 2) << "the table's last level";
    EXPECT_EQ(item(301)->Num2(), 5 + spin.args(4));
    act(301, Enums::ActionChoice::Activate, 2);
    ASSERT_TRUE(client.RunUntil([&] { return logged("build at slot 2 refused: the challenge is over"); })) << Log();
    const std::int64_t before = item(1)->Num3();
    act(302, Enums::ActionChoice::Collect, 0);
    ASSERT_TRUE(client.RunUntil([&] { return item(302)->GetNum("committedRegular", 0) == 2; })) << Log();
    EXPECT_EQ(item(1)->Num3(), before + 200) << "an ended challenge's rewards are still claimed";

    act(300, Enums::ActionChoice::MarkRead, 0);
    ASSERT_TRUE(client.RunUntil([&] { return item(300) == nullptr; })) << Log();
    for (const std::int32_t id : {301, 302, 303}) EXPECT_EQ(item(id), nullptr) << id;
    client.server.DisconnectNow();
}

// The mini-tournament (#803, 12 tokens; chests at 30 and 60 tokens of 5k and 15k coins): a spin
// of bet 10 wins 20 tokens; the chest it reaches sets the bit, a Collect answers the chest's
// notification with its index and reward, pays it and clears the bit until the next chest.
TEST_F(DevServerTest, GameServerGrantsTheMiniTournamentsChestsOnCollect) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Chests");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    EXPECT_EQ(client.server.FindItemOrNull(806), nullptr) << "no finished cup without --finished-cup";
    const auto mini = [&] { return client.server.FindItemOrNull(803); };
    ASSERT_NE(mini(), nullptr);
    ASSERT_EQ(mini()->Clazz(), Enums::ItemClass::miniTournament);
    EXPECT_FALSE(mini()->Bit());
    const auto chestNotes = [&] {
        std::vector<com::brisenkovald::core::protocol::MsgItems::ItemNotify> found;
        for (const auto& event : client.events) {
            if (const auto* n = std::get_if<Server::ServerEvent_Notification>(&event);
                n != nullptr && n->notification.notification_type() == static_cast<std::int32_t>(Enums::NotificationType::MiniTournamentProgress)) {
                found.push_back(n->notification);
            }
        }
        return found;
    };
    const auto act = [&](std::int32_t item, Enums::ActionChoice choice, std::int32_t arg1 = 0) {
        auto action = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
        action->set_item(item);
        action->set_choice(static_cast<std::int32_t>(choice));
        action->set_arg1(arg1);
        client.server.SubmitCommand(Server::ServerCommand_SendMessage{action});
    };
    const auto spinTo = [&](std::int32_t tokens) {
        act(30, Enums::ActionChoice::Activate, 10);
        return client.RunUntil([&] { return mini()->Num1() == tokens; });
    };
    const auto coins = [&] { return client.server.FindItemOrNull(1)->Num3(); };
    constexpr std::int32_t kCoinsPacked = static_cast<std::int32_t>(Enums::ItemType::coins) << 18;

    struct Chest {
        std::int32_t tokens;
        std::int32_t index;
        std::int32_t coins;
    };
    // 12 + 20 = 32 passes the first chest; 52 none; 72 the second.
    for (const Chest& chest : {Chest{32, 0, 5}, Chest{72, 1, 15}}) {
        SCOPED_TRACE(chest.index);
        if (chest.index == 1) {
            ASSERT_TRUE(spinTo(52)) << Log();
        }
        ASSERT_TRUE(spinTo(chest.tokens)) << Log();
        EXPECT_TRUE(mini()->Bit()) << "the chest is ready";
        const std::int64_t before = coins();
        act(803, Enums::ActionChoice::Collect);
        ASSERT_TRUE(client.RunUntil([&] { return chestNotes().size() == static_cast<std::size_t>(chest.index + 1); })) << Log();
        const auto note = chestNotes().back();
        EXPECT_EQ(note.arg1(), chest.index);
        ASSERT_EQ(note.args_size(), 1);
        EXPECT_EQ(note.args(0), kCoinsPacked | chest.coins);
        EXPECT_EQ(coins(), before + chest.coins) << "in thousands";
        EXPECT_FALSE(mini()->Bit()) << "cleared until the next chest";
        // A second Collect finds no chest: the next spin's answer comes after its answer.
        act(803, Enums::ActionChoice::Collect);
    }
    ASSERT_TRUE(spinTo(92)) << Log();
    EXPECT_EQ(chestNotes().size(), 2U) << "a Collect without a ready chest grants nothing";
    EXPECT_FALSE(mini()->Bit()) << "no chest after the last";
    client.server.DisconnectNow();
}

// With --finished-cup the log-in also sends a finished cup (#806): second of three with 42
// tokens, the two others' ids and scores, three rewarded places and the second place's 20k
// coins; its Collect removes it and pays the coins.
TEST_F(DevServerTest, AServerStartedWithFinishedCupSendsACupThatItsCollectRemoves) {
    const OwnDevServer own(root / "cup", {"--finished-cup"});
    ASSERT_TRUE(own.Ready()) << own.Log();
    const auto ownLog = [&] { return own.Log(); };
    const nlohmann::json& serverConfig = own.config;
    const auto payload = LogInAt(serverConfig);
    ASSERT_TRUE(payload.is_object()) << ownLog();
    GameClient client(SessionOf(serverConfig));
    client.LogInByName(GamePort(payload), "Winner");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << ownLog();

    const Server::Item* cup = client.server.FindItemOrNull(806);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->Clazz(), Enums::ItemClass::miniTournamentCup);
    EXPECT_EQ(cup->Name(), client.server.FindItemOrNull(803)->Name()) << "the running one's style, whose bundle is served";
    EXPECT_EQ(cup->Num1(), 1) << "zero-based place";
    EXPECT_EQ(cup->Num2(), 42);
    EXPECT_EQ(cup->GetNum("placeRewardsNum", 0), 3);
    EXPECT_EQ(cup->GetLong("id0", 0), 3001);
    EXPECT_EQ(cup->GetNum("s0", 0), 55);
    EXPECT_EQ(cup->GetLong("id1", 0), 3002);
    EXPECT_EQ(cup->GetLong("id2", 0), 0) << "two other contestants";
    ASSERT_EQ(cup->GetNums().size(), 1);
    EXPECT_EQ(cup->GetNums()[0], (static_cast<std::int32_t>(Enums::ItemType::coins) << 18) | 20);

    const std::int64_t coins = client.server.FindItemOrNull(1)->Num3();
    auto collect = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
    collect->set_item(806);
    collect->set_choice(static_cast<std::int32_t>(Enums::ActionChoice::Collect));
    client.server.SubmitCommand(Server::ServerCommand_SendMessage{collect});
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(806) == nullptr; })) << ownLog();
    EXPECT_EQ(client.server.FindItemOrNull(1)->Num3(), coins + 20);
    client.server.DisconnectNow();
}

// With --damaged-town the first location (#101), completed before, is damaged: no defence reward
// waits, two of its buildings need a repair. A build of one repairs it for 50,000 coins; the
// location's fast repair takes one repair tool and repairs the rest, and the location is complete
// again; a second fast repair finds nothing to repair and takes no tool.
TEST_F(DevServerTest, AServerStartedWithDamagedTownRepairsABuildingThenTheRestWithATool) {
    const OwnDevServer own(root / "damaged", {"--quiet-start", "--damaged-town"});
    ASSERT_TRUE(own.Ready()) << own.Log();
    const auto payload = LogInAt(own.config);
    ASSERT_TRUE(payload.is_object()) << own.Log();
    GameClient client(SessionOf(own.config));
    client.LogInByName(GamePort(payload), "Repairer");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << own.Log();
    constexpr std::int32_t kTown = 101;
    constexpr std::int32_t kRepairTools = 6;
    const auto item = [&](std::int32_t id) { return client.server.FindItemOrNull(id); };
    EXPECT_TRUE(item(kTown)->Bit()) << "completed before";
    EXPECT_TRUE(item(kTown)->DescBool("mark"));
    EXPECT_FALSE(item(kTown)->DescBool("active"));
    EXPECT_FALSE(item(kTown)->DescBool("claim")) << "no defence reward while damaged";
    for (const std::int32_t building : {110, 111}) {
        EXPECT_TRUE(item(building)->DescBool("mark")) << building;
        EXPECT_FALSE(item(building)->DescBool("active")) << building;
        EXPECT_EQ(item(building)->GetNum("effectiveNextCost", 0), 50) << "the repair's price";
    }
    EXPECT_FALSE(item(112)->DescBool("mark"));
    const std::int64_t coins = client.Held(kCoins);
    const std::int64_t tools = client.Held(kRepairTools);
    ASSERT_GT(tools, 0);

    client.Act(110, Enums::ActionChoice::BuyAndActivate);
    ASSERT_TRUE(client.RunUntil([&] { return !client.Notifications(Enums::NotificationType::RepairedFieldItem).empty(); })) << own.Log();
    const auto repaired = client.Notifications(Enums::NotificationType::RepairedFieldItem).front();
    EXPECT_EQ(repaired.arg2(), 0) << "the location";
    ASSERT_EQ(repaired.args_size(), 2);
    EXPECT_EQ(repaired.args(0), 0) << "the building's place";
    EXPECT_EQ(repaired.args(1), 3) << "its level, kept";
    ASSERT_TRUE(client.RunUntil([&] { return !item(110)->DescBool("mark"); })) << own.Log();
    EXPECT_TRUE(item(110)->DescBool("active"));
    EXPECT_EQ(client.Held(kCoins), coins - 50);
    EXPECT_TRUE(item(kTown)->DescBool("mark")) << "one building is still damaged";

    client.Act(kTown, Enums::ActionChoice::Activate);
    ASSERT_TRUE(client.RunUntil([&] { return !client.Notifications(Enums::NotificationType::FieldRepair).empty(); })) << own.Log();
    EXPECT_EQ(client.Notifications(Enums::NotificationType::FieldRepair).front().arg1(), 0);
    ASSERT_TRUE(client.RunUntil([&] { return !item(111)->DescBool("mark"); })) << own.Log();
    EXPECT_TRUE(item(111)->DescBool("active"));
    EXPECT_EQ(client.Held(kRepairTools), tools - 1);
    EXPECT_FALSE(item(kTown)->DescBool("mark"));
    EXPECT_TRUE(item(kTown)->DescBool("active")) << "complete again";
    EXPECT_EQ(client.Held(kCoins), coins - 50) << "the tool pays the fast repair";

    client.Act(kTown, Enums::ActionChoice::Activate);
    ASSERT_TRUE(client.RunUntil([&] { return own.Log().find("nothing to repair") != std::string::npos; })) << own.Log();
    EXPECT_EQ(client.Held(kRepairTools), tools - 1);
    EXPECT_EQ(client.Notifications(Enums::NotificationType::FieldRepair).size(), 1U);
    client.server.DisconnectNow();
}

// With --collect-at-login the log-in restores a collect game under way (#205), waiting for a pick;
// a later log-in (after a restart) brings it back as it stands, and none once it is over.
TEST_F(DevServerTest, AServerStartedWithCollectAtLoginRestoresACollectGameAsItStands) {
    const OwnDevServer own(root / "collect", {"--collect-at-login"});
    ASSERT_TRUE(own.Ready()) << own.Log();
    const auto payload = LogInAt(own.config);
    ASSERT_TRUE(payload.is_object()) << own.Log();
    const auto send = [](GameClient& client, Enums::ActionChoice choice) {
        auto action = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
        action->set_item(205);
        action->set_choice(static_cast<std::int32_t>(choice));
        client.server.SubmitCommand(Server::ServerCommand_SendMessage{action});
    };
    {
        GameClient client(SessionOf(own.config));
        client.LogInByName(GamePort(payload), "Collector");
        ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << own.Log();
        const Server::Item* game = client.server.FindItemOrNull(205);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->Type(), Enums::ItemType::actionCollect);
        EXPECT_EQ(game->Num1(), 0) << "no pick yet";
        // The piggy, then an empty box: the game waits for the restart decision.
        send(client, Enums::ActionChoice::Activate);
        ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(205)->Num1() == 1; })) << own.Log();
        send(client, Enums::ActionChoice::Activate);
        ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(205)->Num1() == 2; })) << own.Log();
        client.server.DisconnectNow();
    }
    {
        GameClient client(SessionOf(own.config));
        client.LogInByName(GamePort(payload), "Collector");
        ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << own.Log();
        const Server::Item* game = client.server.FindItemOrNull(205);
        ASSERT_NE(game, nullptr) << "the game under way comes back";
        EXPECT_EQ(game->Num1(), 2) << "where it was";
        EXPECT_EQ(game->State(), 2) << "waiting for the restart decision";
        send(client, Enums::ActionChoice::MarkRead);
        ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(205) == nullptr; })) << own.Log();
        client.server.DisconnectNow();
    }
    GameClient client(SessionOf(own.config));
    client.LogInByName(GamePort(payload), "Collector");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << own.Log();
    EXPECT_EQ(client.server.FindItemOrNull(205), nullptr) << "a game that is over stays over";
    client.server.DisconnectNow();
}

// The build screen's advert offer pays its coins on collect, and stays.
TEST_F(DevServerTest, TheAdvertOfferPaysItsCoins) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Advert");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    const auto act = [&](std::int32_t item, Enums::ActionChoice choice) {
        auto action = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
        action->set_item(item);
        action->set_choice(static_cast<std::int32_t>(choice));
        client.server.SubmitCommand(Server::ServerCommand_SendMessage{action});
    };
    ASSERT_NE(client.server.FindItemOrNull(132), nullptr) << "the advert offer";
    act(132, Enums::ActionChoice::Collect);
    const auto paid = [&] {
        for (const auto& event : client.events) {
            if (const auto* n = std::get_if<Server::ServerEvent_Notification>(&event);
                n != nullptr && n->notification.notification_type() == static_cast<std::int32_t>(Enums::NotificationType::AdvReward)) {
                return n->notification.item();
            }
        }
        return 0;
    };
    ASSERT_TRUE(client.RunUntil([&] { return paid() != 0; })) << Log();
    EXPECT_EQ(paid(), (static_cast<std::int32_t>(Enums::ItemType::coins) << 18) | 5);
    EXPECT_NE(client.server.FindItemOrNull(132), nullptr) << "the offer stands";
    client.server.DisconnectNow();
}

// The daily features answer their claims as a server would: a task's reward is granted once
// the task is done, the daily bonus pays its day (the notification before the item) and sleeps,
// the quest's chest ends the quest.
TEST_F(DevServerTest, GameServerAnswersTheDailyClaims) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Daily");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    const auto act = [&](std::int32_t item, Enums::ActionChoice choice, std::int32_t arg1) {
        auto action = std::make_shared<com::brisenkovald::core::protocol::MsgItems::ApplyAction>();
        action->set_item(item);
        action->set_choice(static_cast<std::int32_t>(choice));
        action->set_arg1(arg1);
        client.server.SubmitCommand(Server::ServerCommand_SendMessage{action});
    };
    const auto granted = [&] { return client.server.FindItemOrNull(700)->GetLong("isRewardGranted", -1); };
    ASSERT_EQ(granted(), 0);
    act(700, Enums::ActionChoice::Select, 1);  // the second task runs: nothing to claim
    act(700, Enums::ActionChoice::Select, 0);
    ASSERT_TRUE(client.RunUntil([&] { return granted() != 0; })) << Log();
    EXPECT_EQ(granted(), 1) << "only the completed task's reward";

    const Server::Item* bonus = client.server.FindItemOrNull(710);
    ASSERT_EQ(bonus->GetNum("chainIndex", -1), 2);
    act(710, Enums::ActionChoice::Activate, 0);
    ASSERT_TRUE(client.RunUntil([&] { return client.server.FindItemOrNull(710)->GetNum("chainIndex", -1) == 3; })) << Log();
    const com::brisenkovald::core::protocol::MsgItems::ItemNotify* paid = nullptr;
    for (const auto& event : client.events) {
        if (const auto* n = std::get_if<Server::ServerEvent_Notification>(&event);
            n != nullptr && n->notification.notification_type() == static_cast<std::int32_t>(Enums::NotificationType::DailyBonusReward)) {
            paid = &n->notification;
        }
    }
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->arg1(), 1);
    EXPECT_EQ(paid->arg2(), 1) << "the seventh day on the track reaches the first chest";
    EXPECT_EQ(paid->args_size(), 2);
    EXPECT_EQ(client.server.FindItemOrNull(710)->GetNum("extraRewardProgress", -1), 7);
    EXPECT_EQ(client.server.FindItemOrNull(710)->State(), 5903) << "nothing more due today";

    // The chest waits for every task: spins count for the running one, two finish the quest.
    const auto quest = [&] { return client.server.FindItemOrNull(700); };
    ASSERT_EQ(quest()->GetNum("currentTask", -1), 1);
    act(700, Enums::ActionChoice::Collect, 0);  // refused: the quest is not complete
    for (int spin = 0; spin < 2; ++spin) act(30, Enums::ActionChoice::Activate, 1);
    ASSERT_TRUE(client.RunUntil([&] { return quest()->GetFlag("isCompleted"); })) << Log();
    EXPECT_EQ(quest()->GetNum("currentTask", -1), 2);
    EXPECT_EQ(quest()->State(), 7903) << "the early collect was refused";
    for (const std::int32_t task : {702, 703}) {
        EXPECT_EQ(client.server.FindItemOrNull(task)->Num1(), client.server.FindItemOrNull(task)->Num2()) << task;
    }
    act(700, Enums::ActionChoice::Collect, 0);
    ASSERT_TRUE(client.RunUntil([&] { return quest()->State() == 7902; })) << Log();
    client.server.DisconnectNow();
}

TEST_F(DevServerTest, GameServerOffersTheLeaderboardsAndAnswersTopsAndFriendsScores) {
    namespace Msg = com::brisenkovald::game::protocol::MsgLeaderboardsShared;
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    GameClient client(Session());
    client.LogInByName(GamePort(payload), "Boards");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << Log();
    const auto first = [&]<typename T>(T*) -> const T* {
        for (const auto& event : client.events) {
            if (const auto* message = std::get_if<Server::ServerEvent_Message>(&event)) {
                if (const auto* found = dynamic_cast<const T*>(message->message.get())) return found;
            }
        }
        return nullptr;
    };
    const auto* shared = first(static_cast<com::brisenkovald::game::protocol::MsgConfig::SharedConfig*>(nullptr));
    ASSERT_NE(shared, nullptr);
    const auto section = nlohmann::json::parse(shared->client_config()).at("leaderboard");
    EXPECT_TRUE(section.at("enabled").get<bool>());
    EXPECT_EQ(section.at("maxUsersCountPerRequest").get<int>(), 2);

    auto top = std::make_shared<Msg::TopRequest>();
    top->set_board(33554432);
    client.server.SubmitCommand(Server::ServerCommand_SendMessage{top});
    auto friends = std::make_shared<Msg::UserScoresRequest>();
    friends->set_board(33554432);
    for (const std::int64_t id : {42, 43}) friends->add_user_id(id);
    client.server.SubmitCommand(Server::ServerCommand_SendMessage{friends});
    ASSERT_TRUE(client.RunUntil([&] { return first(static_cast<Msg::UserScoresReply*>(nullptr)) != nullptr; })) << Log();
    const auto* topReply = first(static_cast<Msg::TopReply*>(nullptr));
    ASSERT_NE(topReply, nullptr);
    EXPECT_EQ(topReply->board(), 33554432);
    EXPECT_EQ(topReply->top().score_size(), 5);
    EXPECT_EQ(topReply->self_score().rank(), 11) << "the player below the top";
    const auto* scores = first(static_cast<Msg::UserScoresReply*>(nullptr));
    EXPECT_EQ(scores->board(), 33554432);
    EXPECT_EQ(scores->scores_size(), 2) << "a score for each asked id";
    client.server.DisconnectNow();
}

// The developer console's spawn: refused by the suite's server, added to the item by a server of
// its own started with --grant-cheats.
TEST_F(DevServerTest, ASpawnChangesItsItemOnlyOnAServerStartedWithGrantCheats) {
    const OwnDevServer own(root / "cheats", {"--grant-cheats"});
    ASSERT_TRUE(own.Ready()) << own.Log();
    const auto ownLog = [&] { return own.Log(); };
    struct Case {
        const char* what;
        nlohmann::json serverConfig;
        std::function<std::string()> log;
        std::int64_t added;
    };
    const Case cases[] = {
        {"not granted", config, [] { return Log(); }, 0},
        {"granted", own.config, ownLog, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto payload = LogInAt(c.serverConfig);
        ASSERT_TRUE(payload.is_object()) << c.log();
        GameClient client(SessionOf(c.serverConfig));
        client.LogInByName(GamePort(payload), "Cheater");
        ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << c.log();
        const auto coinsNow = [&] {
            const Server::Item* coins = client.server.FindItemOrNull(1);
            return coins != nullptr ? coins->Num3() : std::int64_t{-1};
        };
        const std::int64_t before = coinsNow();
        ASSERT_GE(before, 0);
        auto spawn = std::make_shared<com::brisenkovald::game::protocol::MsgCheats::Spawn>();
        spawn->set_type_id(static_cast<std::int32_t>(Enums::ItemType::coins));
        spawn->set_num(5);
        client.server.SubmitCommand(Server::ServerCommand_SendMessage{spawn});
        if (c.added > 0) {
            ASSERT_TRUE(client.RunUntil([&] { return coinsNow() == before + c.added; })) << c.log();
        } else {
            ASSERT_TRUE(client.RunUntil([&] { return c.log().find("Spawn coins 5 refused: cheats are not granted") != std::string::npos; }))
                << c.log();
            // The answer would follow the line at once: a moment more shows that none comes.
            const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
            client.RunUntil([&] { return std::chrono::steady_clock::now() > settle; });
            EXPECT_EQ(coinsNow(), before);
        }
        client.server.DisconnectNow();
    }
}

TEST_F(DevServerTest, GamePortGoesDownAndComesBackOnSignals) {
    const auto payload = LogIn();
    ASSERT_TRUE(payload.is_object()) << Log();
    const int port = GamePort(payload);
    ASSERT_EQ(::kill(pid, SIGUSR1), 0);
    ASSERT_TRUE(WaitFor([] { return Log().find("down: connections are refused") != std::string::npos; })) << Log();
    {
        GameClient client(Session());
        client.server.SubmitCommand(Server::ServerCommand_Connect{"127.0.0.1", port});
        ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_ConnectionError>() == 1; }));
        EXPECT_EQ(client.Count<Server::ServerEvent_Connected>(), 0);
    }
    ASSERT_EQ(::kill(pid, SIGUSR2), 0);
    ASSERT_TRUE(WaitFor([] { return Log().find("up again") != std::string::npos; })) << Log();
    GameClient client(Session());
    client.server.SubmitCommand(Server::ServerCommand_Connect{"127.0.0.1", port});
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_Connected>() == 1; })) << Log();
    client.server.DisconnectNow();
}

// On a server of its own: the suite's one stays up for the tests after it, whatever the order.
TEST_F(DevServerTest, StopsCleanlyOnSigterm) {
    const fs::path dir = root / "sigterm";
    const pid_t own = LaunchDevServer(dir);
    ASSERT_GE(own, 0);
    const auto log = [&] { return ReadText(dir / "devserver.log"); };
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "client.json"); })) << log();
    ASSERT_EQ(::kill(own, SIGTERM), 0);
    int status = -1;
    ASSERT_TRUE(WaitFor([&] { return ::waitpid(own, &status, WNOHANG) == own; })) << log();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log();
    EXPECT_NE(log().find("[DevServer] stopping"), std::string::npos);
}

// With --reels the next spins of either machine land on the scripted results, in order, and each
// line pays what it wins: coins for coins and bags (fewer for two of them), energy, the shields
// that fit, gold bars to the jackpot, nothing for a line that does not pay. A winning spin of
// either machine scores tournament points (carried by its result), the personal event collects
// its symbol (coins) until its prize waits, and the event's collect pays the prize with the time
// bonus's extra. Once the script is used up, the seeded draws go on.
TEST_F(DevServerTest, AServerStartedWithReelsLandsTheSpinsOnThemAndPaysEachLine) {
    using Enums::BanditSlot;
    using Enums::ItemType;
    constexpr std::int32_t kMain = 30;
    constexpr std::int32_t kChallenge = 303;
    struct Spin {
        std::array<BanditSlot, 3> reels;
        std::int32_t item;
        std::int32_t bet;
        ItemType pays;
        std::int32_t added;  // the tokens on the challenge's machine
        std::int64_t full;
    };
    const Spin spins[] = {
        {{BanditSlot::Coin, BanditSlot::Coin, BanditSlot::Coin}, kMain, 1, ItemType::coins, 5, 5},
        {{BanditSlot::Bag, BanditSlot::Coin, BanditSlot::Bag}, kMain, 2, ItemType::coins, 6, 6},
        {{BanditSlot::Energy, BanditSlot::Energy, BanditSlot::Energy}, kMain, 1, ItemType::energy, 5, 5},
        // One shield held of three: two of the three won fit.
        {{BanditSlot::Shield, BanditSlot::Shield, BanditSlot::Shield}, kMain, 3, ItemType::shield, 2, 3},
        {{BanditSlot::Jackpot, BanditSlot::Jackpot, BanditSlot::Jackpot}, kMain, 1, ItemType::goldbar, 50, 50},
        {{BanditSlot::Attack, BanditSlot::Coin, BanditSlot::Raid}, kMain, 1, ItemType::coins, 0, 0},
        {{BanditSlot::Raid, BanditSlot::Raid, BanditSlot::Raid}, kChallenge, 1, ItemType::coins, 5, 0},
        {{BanditSlot::Coin, BanditSlot::Energy, BanditSlot::Coin}, kMain, 1, ItemType::coins, 1, 1},
        {{BanditSlot::Coin, BanditSlot::Attack, BanditSlot::Energy}, kMain, 1, ItemType::coins, 0, 0},
    };
    std::string script;
    for (const Spin& spin : spins) {
        script += script.empty() ? "" : "/";
        for (std::size_t reel = 0; reel < spin.reels.size(); ++reel) script += (reel == 0 ? "" : ",") + std::string(Enums::ToString(spin.reels[reel]));
    }
    const OwnDevServer own(root / "reels", {"--reels", script});
    ASSERT_TRUE(own.Ready()) << own.Log();
    const auto payload = LogInAt(own.config);
    ASSERT_TRUE(payload.is_object()) << own.Log();
    GameClient client(SessionOf(own.config));
    client.LogInByName(GamePort(payload), "Scripted");
    ASSERT_TRUE(client.RunUntil([&] { return client.Count<Server::ServerEvent_InitialItemsProcessed>() == 1; })) << own.Log();
    constexpr std::int32_t kShields = 3;
    constexpr std::int32_t kJackpot = 14;
    constexpr std::int32_t kEvent = 800;
    constexpr std::int32_t kTournament = 802;
    const std::int64_t energy = client.Held(kEnergy);
    const std::int64_t gold = client.Held(kJackpot);
    std::int64_t points = client.Held(kTournament);
    ASSERT_EQ(client.server.FindItemOrNull(kEvent)->Num3(), 4) << "coins collected of 12";

    std::size_t mainSpins = 0;
    std::size_t challengeSpins = 0;
    std::int32_t betsOnMain = 0;
    for (const Spin& spin : spins) {
        SCOPED_TRACE(std::string(Enums::ToString(spin.reels[0])) + "," + std::string(Enums::ToString(spin.reels[1])) + "," +
                     std::string(Enums::ToString(spin.reels[2])));
        const bool main = spin.item == kMain;
        const std::int64_t coins = client.Held(kCoins);
        client.Act(spin.item, Enums::ActionChoice::Activate, spin.bet);
        const auto type = main ? Enums::NotificationType::BanditResult : Enums::NotificationType::ChallengeBanditResult;
        std::size_t& answered = main ? mainSpins : challengeSpins;
        ASSERT_TRUE(client.RunUntil([&] { return client.Notifications(type).size() == answered + 1; })) << own.Log();
        const auto result = client.Notifications(type)[answered++];
        for (int reel = 0; reel < 3; ++reel) EXPECT_EQ(result.args(reel), static_cast<std::int32_t>(spin.reels[reel])) << reel;
        if (main) {
            betsOnMain += spin.bet;
            EXPECT_EQ(result.item(), static_cast<std::int32_t>(spin.pays));
            EXPECT_EQ(result.arg1(), spin.added);
            EXPECT_EQ(result.arg5(), spin.full) << "what the line won";
            EXPECT_EQ(result.args(3), spin.pays == ItemType::shield ? spin.full - spin.added : 0) << "spins given back";
            if (spin.pays == ItemType::coins) {
                EXPECT_EQ(client.Held(kCoins), coins + spin.added) << "thousands";
            }
        } else {
            EXPECT_EQ(result.args(3), spin.added) << "tokens";
        }
        const std::int32_t scored = spin.added > 0 ? 10 * spin.bet : 0;
        EXPECT_EQ(result.arg4(), scored) << "the tournament's points";
        points += scored;
        EXPECT_EQ(client.Held(kTournament), points);
    }
    EXPECT_EQ(client.Held(kEnergy), energy - betsOnMain + 5 + 1) << "three energy, and the shield that did not fit";
    EXPECT_EQ(client.Held(kShields), 3);
    EXPECT_EQ(client.Held(kJackpot), gold + 40 * betsOnMain + 50) << "the jackpot's gold a bet unit, and the line's";

    // 3 + 1 + 1 + 2 + 1 coins on the main machine's reels: from 4 to the level's 12.
    const Server::Item* event = client.server.FindItemOrNull(kEvent);
    EXPECT_EQ(event->Num3(), 12);
    EXPECT_TRUE(event->Bit()) << "the prize waits";
    const std::int64_t coins = client.Held(kCoins);
    const std::int64_t diamonds = client.Held(kDiamonds);
    client.Act(kEvent, Enums::ActionChoice::Default);
    ASSERT_TRUE(client.RunUntil([&] { return !client.Notifications(Enums::NotificationType::PersonalEventBandit).empty(); })) << own.Log();
    const auto prize = client.Notifications(Enums::NotificationType::PersonalEventBandit)[0];
    EXPECT_EQ(prize.item(), static_cast<std::int32_t>(ItemType::coins));
    EXPECT_EQ(prize.arg1(), 20);
    EXPECT_EQ(prize.arg3(), (static_cast<std::int32_t>(ItemType::diamonds) << 18) | 5) << "the time bonus's extra";
    EXPECT_EQ(client.Held(kCoins), coins + 20);
    EXPECT_EQ(client.Held(kDiamonds), diamonds + 5);
    EXPECT_EQ(client.server.FindItemOrNull(kEvent)->Num3(), 0) << "the next level";
    EXPECT_FALSE(client.server.FindItemOrNull(kEvent)->Bit());

    client.Act(kMain, Enums::ActionChoice::Activate, 1);
    ASSERT_TRUE(client.RunUntil([&] { return client.Notifications(Enums::NotificationType::BanditResult).size() == mainSpins + 1; }))
        << own.Log();
    EXPECT_NE(own.Log().find("[DevServer] [Reels] scripted spin 9 of 9"), std::string::npos);
    EXPECT_EQ(own.Log().find("scripted spin 10"), std::string::npos) << "the draws go on";
    client.server.DisconnectNow();
}

// A script the option cannot play is refused with what is wrong in it.
TEST(DevServerOptionsTest, ReelsTakeSpinsOfThreeKnownSymbols) {
    for (const char* wrong : {"Coin,Coin", "Coin,Coin,Coin/Coin,Gem,Coin", "Coin,Coin,Coin/", "Coin,Coin,Coin,Coin"}) {
        EXPECT_THROW((void)Varko::DevServer::ParseDevServerOptions({"--reels", wrong}), std::invalid_argument) << wrong;
    }
    EXPECT_EQ(Varko::DevServer::ParseDevServerOptions({"--reels", "Coin,Bag,Jackpot/Energy,Energy,Energy"}).reels,
              "Coin,Bag,Jackpot/Energy,Energy,Energy");
}

// A symbol the machines' strip does not carry (though the game knows it) would only show up as a
// spin the client cannot place on its reels: the server refuses it at start, naming the symbols
// the reels have, and does not come up.
TEST(DevServerOptionsTest, ReelsRefuseSymbolsTheMachinesDoNotCarry) {
    const std::string carried = "they carry Coin, Bag, Attack, Energy, Raid, Shield, Diamond, Jackpot";
    for (const char* symbol : {"Cards", "VarkoBoxPrm", "Collect"}) {
        SCOPED_TRACE(symbol);
        try {
            (void)Varko::DevServer::ParseDevServerOptions({"--reels", std::string("Coin,Coin,Coin/Coin,") + symbol + ",Coin"});
            ADD_FAILURE() << "taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("--reels: the slot machines' reels carry no \"") + symbol + "\"; " + carried);
        }
    }
    EXPECT_NO_THROW((void)Varko::DevServer::ParseDevServerOptions({"--reels", "Raid,Shield,Diamond/Attack,Jackpot,Bag"}));

    const fs::path dir = fs::temp_directory_path() / ("varko-devserver-reels-" + std::to_string(::getpid()));
    const pid_t own = LaunchDevServer(dir, {"--reels", "Coin,Cards,Coin"});
    ASSERT_GE(own, 0);
    int status = -1;
    ASSERT_TRUE(WaitFor([&] { return ::waitpid(own, &status, WNOHANG) == own; }));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    const std::string log = ReadText(dir / "devserver.log");
    EXPECT_NE(log.find("reels carry no \"Cards\"; " + carried), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(dir / "client.json")) << "the server did not come up";
    fs::remove_all(dir);
}

// The challenge's end by time takes whole seconds, at least one and at most a day.
TEST(DevServerOptionsTest, ChallengeEndsInTakesSecondsFromOneToADay) {
    for (const char* wrong : {"0", "-5", "86401", "2s", ""}) {
        EXPECT_THROW((void)Varko::DevServer::ParseDevServerOptions({"--challenge-ends-in", wrong}), std::invalid_argument) << wrong;
    }
    EXPECT_EQ(Varko::DevServer::ParseDevServerOptions({"--challenge-ends-in", "30"}).challengeEndsIn, 30);
    EXPECT_EQ(Varko::DevServer::ParseDevServerOptions({}).challengeEndsIn, 0);
}

}  // namespace
