#include "tests/game/GameTestFixture.h"

#include <sys/stat.h>

#include "core/client/ServerClient.h"
#include "core/config/BuildManifest.h"
#include "core/speedup/GameSpeedupController.h"
#include "engine/Application.h"
#include "assets/bundles/BundleManager.h"
#include "engine/audio/AudioSource.h"
#include "game/loading/LoadingMonitor.h"
#include "game/loading/PreloadParrot.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RichTextLabel.h"
#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "engine/Time.h"
#include "hud/navigation/NavigationManager.h"

namespace VarkoTest {
namespace {

// "[GameDirector] [StartupRoutine] Waiting for {0} seconds": the minimum loading time.
bool WaitedForStartupDelay(const LogRecorder& log) {
    for (const auto& entry : log.entries) {
        const std::string& m = entry.message;
        if (m.rfind("[GameDirector] [StartupRoutine] Waiting for ", 0) == 0 && m.ends_with(" seconds")) return true;
    }
    return false;
}

using Varko::Core::GameContextStatus;
using Varko::Testing::WebReply;

TEST_F(GameTest, StartupPassesEveryStepInOrderToComplete) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();

    EXPECT_EQ(Steps(), (std::vector<std::string>{"ProgressStart (1)", "Manifest (100)", "BaseBundle (200)",
                                                 "Initialized (300)", "Facebook (400)", "Environment (500)",
                                                 "StartupBundles (600)", "Login (700)", "Items (800)",
                                                 "Complete (900)"}));
    EXPECT_EQ(Context().Status(), GameContextStatus::Started);
    EXPECT_TRUE(Context().LoadingMonitor().IsLoaded());
    EXPECT_FALSE(Varko::Game::StartupParams().Restarted);
    EXPECT_NE(Engine::GameObject::FindWithTag(Varko::Core::GameDirector::CurtainTag), nullptr);
    // The choreography went home behind the curtain: one global map, the splash gone.
    ASSERT_TRUE(RunUntil([&] { return !Context().NavigationManager().NavigationGuard(); })) << Dump();
    Frame();
    const auto& stack = Context().NavigationManager().ContentStack();
    ASSERT_EQ(stack.size(), 1U);
    ASSERT_NE(stack[0].contentObject.Get(), nullptr);
    EXPECT_EQ(stack[0].contentObject->Name(), "GlobalMap(Clone)");
    EXPECT_FALSE(HasObject("LoadingScreen"));
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumNavigationTasks), 0);
    EXPECT_TRUE(Logged("[NavigationManager] [NavigateHome]"));
    EXPECT_FALSE(Logged("No curtain template"));

    // One log-in by token, to the first port of the environment, with the environment's token,
    // which no log line shows.
    ASSERT_EQ(logIns.size(), 1U);
    const auto* login = dynamic_cast<const com::brisenkovald::core::protocol::MsgClient::LoginByToken*>(logIns[0].get());
    ASSERT_NE(login, nullptr);
    const std::string token = web.Environment().token;
    EXPECT_FALSE(token.empty());
    EXPECT_EQ(login->token(), token);
    EXPECT_EQ(login->region(), "tier1");
    for (const auto& entry : log.entries) EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

// The gameplay loop sleeps while the adverts and the action queue have nothing to do; an action
// queued or released by a counter still runs in the frame the loop would have run it in: in that
// frame when it came before the routines' turn, in the next when after it.
TEST_F(GameTest, TheGameplayLoopRunsEveryActionInTheFrameItWouldHaveAfterIdleFrames) {
    using Varko::Core::CounterCompareOp;
    using Varko::Core::CounterID;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    for (int i = 0; i < 30; ++i) Frame();
    Varko::Core::ActionQueue& queue = Context().ActionQueue();
    Varko::Core::Counters& counters = Context().GetCounters();
    ASSERT_EQ(queue.Count(), 0U) << Dump();

    struct Case {
        const char* what;
        Engine::FrameStage stage;
        bool byCounter;  // queued at once behind a counter, which the stage then writes
        int framesLater;
    };
    const Case cases[] = {
        {"queued before the routines", Engine::FrameStage::Update, false, 0},
        {"queued after the routines", Engine::FrameStage::LateUpdate, false, 1},
        {"released before the routines", Engine::FrameStage::Update, true, 0},
        {"released after the routines", Engine::FrameStage::EndOfFrame, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t held = counters.GetValue(CounterID::NumPrizePopups);
        const Varko::Core::CounterQuery when =
            c.byCounter ? Varko::Core::CounterQuery{{CounterID::NumPrizePopups, CounterCompareOp::Equal, held + 1}}
                        : Varko::Core::CounterQuery{};
        int ranAt = -1;
        const auto action = [&] { ranAt = Engine::Time::FrameCount(); };
        if (c.byCounter) queue.Enqueue(when, action);
        for (int i = 0; i < 5; ++i) Frame();
        ASSERT_EQ(ranAt, -1);
        int actedAt = -1;
        const auto id = player->AddStageCallback(c.stage, [&] {
            if (actedAt >= 0) return;
            actedAt = Engine::Time::FrameCount();
            if (c.byCounter) {
                counters.Increment(CounterID::NumPrizePopups);
            } else {
                queue.Enqueue(when, action);
            }
        });
        for (int i = 0; i < 3; ++i) Frame();
        player->RemoveStageCallback(id);
        EXPECT_EQ(ranAt - actedAt, c.framesLater);
        if (c.byCounter) counters.SetValue(CounterID::NumPrizePopups, held);
        for (int i = 0; i < 3; ++i) Frame();
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

TEST_F(GameTest, LoadingBarRisesDuringStartupAndNeverFalls) {
    StartGame();
    Engine::GameObject* screen = nullptr;
    for (auto* object : Engine::SceneManager::RootObjects()) screen = object->Name() == "LoadingScreen" ? object : screen;
    ASSERT_NE(screen, nullptr);
    auto* bar = screen->GetComponent<Engine::Slider>();
    // How far the bar gets depends on how many frames the loopback peers take to answer, so the
    // test checks the direction, not a level.
    const float first = bar->NormalizedValue();
    float last = first;
    ASSERT_TRUE(RunUntil([&] {
        EXPECT_GE(bar->NormalizedValue(), last);
        last = bar->NormalizedValue();
        return Started();
    }));
    EXPECT_GT(last, first);
}

// The loading screen's version label shows the four items of the running build.
TEST_F(GameTest, TheLoadingScreensVersionLabelShowsVersionCommitBranchAndTarget) {
    WriteFile(root / "streaming" / "LocalBuildManifest.json",
              R"({"scmCommitId":"0123456789abcdef0123456789abcdef01234567","scmBranch":"main","cloudBuildTargetName":"android-dev"})");
    StartGame();
    Engine::GameObject* label = nullptr;
    for (auto* object : Engine::SceneManager::RootObjects()) {
        if (object->Name() == "LoadingScreen") label = object->Find("VersionInfo");
    }
    ASSERT_NE(label, nullptr);
    Frame();
    EXPECT_EQ(label->GetComponent<Engine::RichTextLabel>()->PlainText(), Varko::Game::VersionWithSuffix() + " 0123456 main android-dev");
}

// The cloud build's manifest comes first; one that is no small regular file (too large, a
// device, a FIFO that would block the start for ever) is passed over for the local one.
class UnreadableManifestTest : public GameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableManifestTest, FallsBackToTheLocalManifest) {
    const std::string kind = GetParam();
    const fs::path cloud = root / "streaming" / "CloudBuildManifest.json";
    WriteFile(root / "streaming" / "LocalBuildManifest.json", R"({"scmCommitId":"local","scmBranch":"main","cloudBuildTargetName":"linux"})");
    if (kind == "large") {
        WriteFile(cloud, R"({"scmCommitId":"cloud","scmBranch":"main","cloudBuildTargetName":"linux")" + std::string(100 * 1024, ' ') + "}");
    } else if (kind == "device") {
        fs::create_symlink("/dev/zero", cloud);
    } else {
        ASSERT_EQ(::mkfifo(cloud.c_str(), 0600), 0);
    }
    StartGame();
    EXPECT_EQ(Varko::Game::BuildManifest().Commit(), "local");
    EXPECT_TRUE(Logged("[Game] [LoadResource] CloudBuildManifest.json not read"));
}

INSTANTIATE_TEST_SUITE_P(Game, UnreadableManifestTest, ::testing::Values("large", "device", "fifo"));

// The loading screen's splash parrot plays one of its endings, with its sound, as the start-up
// ends; the start-up waits for it instead of the minimum loading time.
TEST_F(GameTest, TheLoadingScreensSplashEndsTheStartUpInsteadOfTheMinimumLoadingTime) {
    StartGame();
    Engine::GameObject* splash = Engine::GameObject::FindWithTag(Varko::Core::GameDirector::PreloadAnimTag);
    ASSERT_NE(splash, nullptr) << Dump();
    ASSERT_NE(splash->GetComponent<Varko::Splash::PreloadParrot>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    EXPECT_FALSE(WaitedForStartupDelay(log));
    int endings = 0;
    for (const char* sound : {"ParrotHitByEnergy", "ParrotHitByRocket", "ParrotPresentExplosion", "ParrotHitBySafe"}) {
        endings += Engine::AudioSource::StartsOf(sound);
    }
    EXPECT_EQ(endings, 1);
}

TEST_F(GameTest, WithoutTheSplashTheStartUpWaitsTheMinimumLoadingTime) {
    Engine::SceneManager::RegisterScene(0, "Loading", [] {
        Varko::Core::StartupTemplates::BuildLoadingScene();
        if (Engine::GameObject* splash = Engine::GameObject::FindWithTag(Varko::Core::GameDirector::PreloadAnimTag)) {
            Engine::Object::DestroyImmediate(splash);
        }
    });
    // A slow machine may take the minimum loading time in frames already; then nothing is left
    // to wait for, and the start-up must still not end before that time has passed.
    const float before = Engine::Time::RealtimeSinceStartup();
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    EXPECT_TRUE(WaitedForStartupDelay(log) ||
                Engine::Time::RealtimeSinceStartup() - before >= Varko::Core::LoadingMonitor::MIN_STARTUP_TIME)
        << Dump();
}

// Once the start-up is over, the curtain shows a bar while a bundle downloads (the slot machine's,
// behind the curtain of its navigation), and hides it again when nothing loads.
TEST_F(GameTest, TheCurtainsBundleBarShowsOnlyWhileABundleLoadsAfterTheStartUp) {
    BundlePacker later;
    later.AddDataAsset("Assets/Configs/Later.asset", R"({"$type":"StringContainer"})");
    externalBundles = {{"later", later.Pack()}};
    WriteBundles();
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    Engine::GameObject* curtain = Engine::GameObject::FindWithTag(Varko::Core::GameDirector::CurtainTag);
    ASSERT_NE(curtain, nullptr) << Dump();
    Engine::GameObject* bar = curtain->Find("BundleLoading/Bar");
    ASSERT_NE(bar, nullptr);
    Frame();
    EXPECT_FALSE(bar->ActiveInHierarchy());
    bool loaded = false;
    bool barSeen = false;
    Context().BundleManager().LoadBundle("later", [&](const auto& result) { loaded = result.Success(); });
    ASSERT_TRUE(RunUntil([&] {
        barSeen = barSeen || bar->ActiveInHierarchy();
        return loaded;
    })) << Dump();
    EXPECT_TRUE(barSeen);
    Frame();
    EXPECT_FALSE(bar->ActiveInHierarchy());
}

// Every environment outcome without a way forward parks the start-up behind its pop-up.
struct EnvironmentCase {
    const char* name;
    WebReply reply;
    const char* popUp;
    const char* line;
};

class EnvironmentOutcomeTest : public GameTest, public ::testing::WithParamInterface<EnvironmentCase> {};

TEST_P(EnvironmentOutcomeTest, ParksBehindItsPopUp) {
    const EnvironmentCase& c = GetParam();
    web.SetDefault("loginDeviceId", c.reply);
    web.SetDefault("loginSocialConnect", c.reply);
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return HasObject(c.popUp); })) << Dump();
    EXPECT_TRUE(Logged(c.line));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Context().Status(), GameContextStatus::Starting);
    EXPECT_EQ(Steps().back(), "Facebook (400)");
    EXPECT_EQ(peer->handshakes, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

INSTANTIATE_TEST_SUITE_P(
    GameDirector, EnvironmentOutcomeTest,
    ::testing::Values(
        EnvironmentCase{"Maintenance", WebReply::Status("E_MAINTENANCE"), "PopUpMaintenance", "Environment is in maintenance"},
        EnvironmentCase{"UpdateInProcess", WebReply::Status("E_UPDATE_IN_PROCESS"), "PopUpUpdateInProcess",
                        "Environment is in update in process"},
        EnvironmentCase{"NeedUpdate", WebReply::Status("E_NEED_UPDATE"), "PopUpNewVersion", "Environment need to update"},
        EnvironmentCase{"NoUsableAnswer", WebReply::HttpStatus(500), "PopUpConnect", "Environment is null"}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

TEST_F(GameTest, LoginReplyWithIdZeroShowsTheReconnectPopUpAndNeverWaitsForItems) {
    loginReplyId = 0;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return HasObject("PopUpConnect"); })) << Dump();
    EXPECT_TRUE(Logged("[GameDirector] [StartupRoutine] LoginReply.Id is 0"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();

    // Items that arrive now are not awaited: the start-up stays parked before its Login step.
    com::brisenkovald::core::protocol::MsgItems::Initial initial;
    initial.mutable_items();
    peer->Send(initial);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Steps().back(), "StartupBundles (600)");
    EXPECT_FALSE(Logged("Waiting for initial items"));
    EXPECT_EQ(Context().Status(), GameContextStatus::Starting);
}

// A connection lost shortly after the application resumed restarts the game at once; later, it
// asks the player through the reconnect pop-up.
TEST_F(GameTest, ConnectionErrorAfterResumeRestartsWithinTheWindowAndAsksAfterIt) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); }));
    peer->reconnectPolicy = BrisenKovald::Network::Loopback::LoopbackPeer::ReconnectPolicy::Decline;

    // 4 s after a resume: automatic restart with Reconnect.
    Engine::Application::RaisePauseChanged(true);
    Engine::Application::RaisePauseChanged(false);
    for (int i = 0; i < 40; ++i) Frame();
    peer->DropNow();
    // Frames of a millisecond while the link notices: the error arrives 4 s after the resume.
    ASSERT_TRUE(RunUntil([&] { return Logged("Connection error"); }, 0.001)) << Dump();
    EXPECT_TRUE(Logged("Automatic game restart due to lost connection"));
    ASSERT_TRUE(RunUntil([&] { return Varko::Game::StartupParams().Restarted; }));
    EXPECT_EQ(Varko::Game::StartupParams().RestartReason, Varko::GameRestartReason::Reconnect);
    EXPECT_FALSE(HasObject("PopUpConnect"));
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    EXPECT_EQ(logIns.size(), 2U);

    // 6 s after the next resume: the reconnect pop-up, no restart.
    Engine::Application::RaisePauseChanged(true);
    Engine::Application::RaisePauseChanged(false);
    for (int i = 0; i < 60; ++i) Frame();
    peer->DropNow();
    ASSERT_TRUE(RunUntil([&] { return HasObject("PopUpConnect"); })) << Dump();
    EXPECT_EQ(CountLogged("Automatic game restart due to lost connection"), 1U);
    EXPECT_EQ(Context().Status(), GameContextStatus::Started);
}

TEST_F(GameTest, ConnectionErrorWithoutAnyResumeShowsTheReconnectPopUp) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); }));
    peer->reconnectPolicy = BrisenKovald::Network::Loopback::LoopbackPeer::ReconnectPolicy::Decline;
    peer->DropNow();
    ASSERT_TRUE(RunUntil([&] { return HasObject("PopUpConnect"); })) << Dump();
    EXPECT_TRUE(Logged("[GameDirector] [OnServerEvent] Connection error: "));
    EXPECT_FALSE(Logged("Automatic game restart"));
}

TEST_F(GameTest, TwoRestartsInOneFrameRunOneAfterTheOther) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); }));
    log.entries.clear();

    Varko::Game::Restart(Varko::GameRestartReason::Cheat);
    Varko::Game::Restart(Varko::GameRestartReason::LanguageSwitch);
    ASSERT_TRUE(RunUntil([&] { return CountLogged("[GameContext] [Restart] tearing down") == 2 && Started(); }));

    // Teardown, start, teardown, start: the second waited while the first was stopping.
    std::vector<std::string> order;
    for (const auto& entry : log.entries) {
        if (entry.message == "[GameContext] [Restart] tearing down") order.push_back("teardown");
        if (entry.message == "[GameContext] [InitFacebookRoutine]") order.push_back("start");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"teardown", "start", "teardown", "start"}));
    EXPECT_EQ(Varko::Game::StartupParams().RestartReason, Varko::GameRestartReason::LanguageSwitch);
    // The first restart's start-up was torn down by the second before it logged in.
    EXPECT_EQ(logIns.size(), 2U);
    // A restart counts the loading steps again from Facebook.
    EXPECT_EQ(Steps().front(), "Facebook (400)");
}

// The restart resets the advertising in place, so the next start binds its providers afresh,
// and takes the speed-up back to none.
TEST_F(GameTest, RestartResetsTheAdvertisingAndTheSpeedup) {
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); }));
    Context().GameSpeedupController().ExternalSpeedup(2.0F);
    log.entries.clear();

    Varko::Game::Restart(Varko::GameRestartReason::Reconnect);
    ASSERT_TRUE(RunUntil([&] { return Logged("[GameContext] [Restart] tearing down") && Started(); }));
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    EXPECT_FALSE(Logged("[RewardedVideo][Init] Provider has been already exists"));
    EXPECT_EQ(Context().GameSpeedupController().Counter(), 0);
    EXPECT_FLOAT_EQ(Context().GameSpeedupController().LocalSpeedup(), 1.0F);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

TEST_F(GameTest, RestartBeforeStartCallsStartDirectly) {
    // Outside the first scene the start does nothing and the context stays initialised.
    StartGame(/*firstScene=*/1);
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(Context().Status(), GameContextStatus::Initialized);
    EXPECT_FALSE(Logged("[GameContext] [InitFacebookRoutine]"));

    Engine::SceneManager::LoadScene(0);
    bool hookCalled = false;
    Context().Restart([&] { hookCalled = true; });
    EXPECT_EQ(Context().Status(), GameContextStatus::Starting);
    ASSERT_TRUE(RunUntil([&] { return Started(); }));
    EXPECT_FALSE(hookCalled);
    EXPECT_FALSE(Logged("tearing down"));
}

// An exception in any start-up step ends the start-up and opens the panic pop-up.
TEST_F(GameTest, FailingStartupBundlesOpenThePanicPopUp) {
    resources.PutFile(std::string("/externalbundles/") + kVersion + "_android/2x/startup", "not a bundle");
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return HasObject("PanicPopup"); }));
    EXPECT_TRUE(Logged("[PanicOnExceptionInLog] panicking..."));
    bool initializationFailure = false;
    for (const auto& entry : log.OfType(Engine::LogType::Exception)) {
        initializationFailure |= entry.message.find("couldn't load startup bundles") != std::string::npos;
    }
    EXPECT_TRUE(initializationFailure);
    EXPECT_EQ(Context().Status(), GameContextStatus::Starting);
}

TEST_F(GameTest, FailingBaseBundlePanicsBeforeAnyStart) {
    fs::remove(root / "streaming" / "internalbundles" / (std::string(kVersion) + "_android") / "2x" / "base");
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("[PanicOnExceptionInLog] panicking..."); }));
    EXPECT_EQ(Context().Status(), GameContextStatus::Initializing);
    EXPECT_FALSE(Logged("[GameContext] [InitFacebookRoutine]"));
}

// The stored direct connection is a developer path: honoured only when the build's settings
// enable it (or in a debug build), with a log-in by user name and no credential.
TEST_F(GameTest, StoredConnectionParamsConnectDirectlyOnlyWhenEnabled) {
    Engine::Application::SetDebugBuild(false);
    const Varko::Core::ConnectionParams params{"127.0.0.1", peer->Port(), "developer"};
    Engine::StoredSettings::Shared().SetString(Varko::Core::GameDirector::ConnectionParamsKey, params.ToJson());

    // A direct environment names no bundle server: the start-up bundle ships with the client.
    WriteFile(root / "streaming" / "internalbundles" / (std::string(kVersion) + "_android") / "2x" / "startup",
              StartupBundle());
    Varko::GameOptions options = Options();
    options.bundleConfig.internalBundles.push_back("startup");
    options.allowConnectionParams = true;
    Varko::Game::Configure(options);
    Varko::Game::OnBeforeFirstSceneLoad();
    Engine::SceneManager::LoadScene(0);
    (void)Varko::Game::OnAfterFirstSceneLoad();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();

    EXPECT_TRUE(Logged("Developer path: direct connection to 127.0.0.1:"));
    EXPECT_EQ(web.Calls().size(), 0U) << "the server-selection endpoint is bypassed";
    ASSERT_EQ(logIns.size(), 1U);
    const auto* login = dynamic_cast<const com::brisenkovald::core::protocol::MsgClient::Login*>(logIns[0].get());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->user_name(), "developer");
    EXPECT_EQ(login->region(), "en-US");
}

TEST_F(GameTest, StoredConnectionParamsAreIgnoredWhenTheDeveloperPathIsOff) {
    Engine::Application::SetDebugBuild(false);
    const Varko::Core::ConnectionParams params{"127.0.0.1", 1, "developer"};
    Engine::StoredSettings::Shared().SetString(Varko::Core::GameDirector::ConnectionParamsKey, params.ToJson());
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
    EXPECT_TRUE(Logged("Stored \"connectionParams\" ignored"));
    ASSERT_EQ(logIns.size(), 1U);
    EXPECT_NE(dynamic_cast<const com::brisenkovald::core::protocol::MsgClient::LoginByToken*>(logIns[0].get()), nullptr);
}

}  // namespace
}  // namespace VarkoTest
