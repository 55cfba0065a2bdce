/*
 * Keeps the application's process-wide state in one object and runs its life cycle. `Configure`
 * stores the options, `OnBeforeFirstSceneLoad` sets up logging and the game context, and
 * `OnAfterFirstSceneLoad` creates the routine host, loads data, waits for the user's consent and
 * starts the services before the context. `Restart` schedules a restart for the end of the frame,
 * `OnPanic` shows an error or quits, and `Shutdown` takes everything down in an order that
 * respects who refers to whom. The remaining functions are helpers for routines, scene objects and
 * bits.
 */
#include "game/Game.h"

#include "cheats/console/CheatPopupGesture.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "assets/loading/LoadingTimeTracker.h"
#include "assets/utils/StubBehaviour.h"
#include "assets/atlases/AtlasLoadRequestHandler.h"
#include "assets/bundles/BoundedFileRead.h"
#include "assets/bundles/BundleManager.h"
#include "core/config/BuildManifest.h"
#include "core/config/ServicesConfig.h"
#include "core/diagnostics/GameReport.h"
#include "popups/context/GameLinks.h"
#include "core/diagnostics/ILogObserver.h"
#include "core/diagnostics/LogBuffer.h"
#include "core/diagnostics/LogStats.h"
#include "core/failures/GamePanicException.h"
#include "core/failures/PanicOnExceptionInLog.h"
#include "game/GameContext.h"
#include "core/failures/GameInitializationException.h"
#include "popups/factory/PopUpFactory.h"
#include "assets/localization/LocaleDesc.h"
#include "assets/localization/LocalizationManager.h"
#include "platform/analytics/Firebase.h"
#include "platform/publisher/Kvol.h"
#include "services/publisher/AttributionTracker.h"
#include "services/publisher/DeeplinkHandler.h"
#include "services/publisher/GDPRHandler.h"
#include "services/publisher/LoadServerDataDelegate.h"
#include "services/push/NotificationsHandler.h"
#include "engine/Application.h"
#include "popups/windows/PanicPopup.h"
#include "engine/Format.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/routines/RoutineHost.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderLayers.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/effects/RewardPlaces.h"
#include "server/protocol/Enums.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"

namespace Varko {

namespace {

// `SetVersionSuffix` writes under this key and `OnBeforeFirstSceneLoad` reads it back on the next
// start. Changing the text would lose suffixes already stored on devices.
constexpr const char* kVersionSuffixKey = "versionSuffix";

// The members whose names end in `OrNull` are empty before the start-up step that fills them and
// again after `Shutdown`. The loading tracker is the exception: it has a value from the beginning
// and is only ever replaced, because `LoadingTracker` dereferences it without a check.
struct GameState {
    GameOptions options;
    std::optional<Core::ServicesConfig> androidServices;
    std::optional<Core::ServicesConfig> iosServices;
    std::optional<Core::ServicesConfig> huaweiServices;
    std::string versionSuffix;
    std::optional<BuildSystem::BuildManifest> buildManifestOrNull;
    GameStartupParams startupParams;
    std::unique_ptr<Core::GameContext> contextOrNull;
    Engine::Ref<Util::StubBehaviour> stubBehaviourOrNull;
    std::unique_ptr<KVOL::Notifications::NotificationsHandler> pushNotificationsHandlerOrNull;
    std::unique_ptr<KVOL::AttributionTracker> attributionTrackerOrNull;
    std::unique_ptr<KVOL::DeeplinkHandler> deepLinksOrNull;
    std::unique_ptr<Util::LoadingTimeTracker> loadingTimeTracker = std::make_unique<Util::LoadingTimeTracker>();

    std::unique_ptr<PanicOnExceptionInLog> panicObserver;
    std::unique_ptr<Core::LogStats> logStats;
    std::unique_ptr<Core::LogBuffer> logBuffer;
    // Ids of the three observer registrations. `Shutdown` uses them to unsubscribe before it frees
    // the observers, so that no log message reaches a destroyed one.
    std::vector<Engine::SubscriptionId> observerSubscriptions;
};

// The state is built on the first call, so code that runs during static initialisation can use it
// too, whatever the order of the source files.
GameState& State() {
    static GameState state;
    return state;
}

// Cuts white space from both ends only. For " ab " the first other character is at 1 and the last
// at 2, so the length is 2 - 1 + 1 = 2 and the result is "ab". Text of nothing but white space
// gives an empty string.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

/// A built-in resource is a small text (the build manifest is a few hundred bytes).
constexpr std::uint64_t kMaxResourceBytes = 64 * 1024;

// Built-in text resources of the application: "<streaming assets>/<name>.json". Read only when it
// is a regular file of a bounded size: a FIFO in its place would block the start for ever, a
// device such as /dev/zero would grow without end.
std::optional<std::string> LoadResource(std::string_view name) {
    const auto& folder = State().options.streamingAssetsPath;
    // Without a configured folder there are no built-in resources, which is not reported as an
    // error.
    if (folder.empty()) return std::nullopt;
    const std::filesystem::path path = folder / (std::string(name) + ".json");
    std::error_code code;
    // A missing file is an ordinary case and stays silent, while a file that exists but cannot be
    // read is logged below. The caller gets an empty result for both. The overload with an error
    // code keeps a file system error from throwing here.
    if (!std::filesystem::exists(path, code)) return std::nullopt;
    std::string error;
    std::optional<std::string> text = Framework::Bundles::ReadBoundedFile(path, kMaxResourceBytes, error);
    if (!text) Engine::Log::WarningF("[Game] [LoadResource] {0}.json not read: {1}", name, error);
    return text;
}

// Runs the given routine to its end and then removes the object that was made only to host it.
// Both parameters are taken by value, so they live in the coroutine's own frame until then. The
// host is looked up again because it may already be gone by that time.
Engine::Routine IsolatedWrapper(Engine::Routine routine, Engine::Ref<Engine::GameObject> host) {
    co_await std::move(routine);
    if (auto* object = host.Get()) Engine::Object::Destroy(object);
}

// The callback is held by value: the function that starts this routine returns long before the
// wait ends, and a reference to its argument would then dangle.
Engine::Routine WaitThenCall(Engine::detail::RoutineWait wait, std::function<void()> callback) {
    co_await std::move(wait);
    callback();
}

Engine::Task<void> InitFirebase() {
    Engine::Log::Info("[Game] [InitFirebase]");
    Engine::Task<Platform::FirebaseDependencyStatus> check =
        Platform::FirebaseApp::CheckAndFixDependenciesAsync();
    const Platform::FirebaseDependencyStatus status = co_await check;
    const std::string name = Platform::ToString(status);
    Engine::Log::InfoF("[Game] [InitFirebase] Firebase dependency status: {0}", name);
    // A status other than `Available` counts as a failed initialisation, not as a reason to go on
    // without Firebase. The status name goes into the message so that the log shows the cause.
    if (status != Platform::FirebaseDependencyStatus::Available) {
        throw GameInitializationException(Engine::Format("Unexpected Firebase dependency status \"{0}\"", name));
    }
    // An available dependency alone does not prove that the default app exists, so this is checked
    // separately.
    if (Platform::FirebaseApp::DefaultInstance() == nullptr) {
        throw GameInitializationException("FirebaseApp instance is null");
    }
}

// The publisher's services SDK; its ids and secrets come from the active services record.
void InitKVOL(const Core::ServicesConfig& services) {
    Engine::Log::Info("[KVOLManager] [InitKVOL]");
    Platform::Publisher::KvolInitOptions options;
    options.appId = std::to_string(services.KVOLAppId());
    options.appSecret = services.KVOLAppSecret().Reveal();
    options.debug = false;
    options.testDevice = false;
    options.crashReports = true;
    options.pushSmallIcon = "ic_notification_stat";
    options.pushLargeIcon = "ic_notification_full";
    options.localPushNotifications = true;
    options.pushSenderId = services.PushNotificationSenderId();
    options.billingType = services.BillingType();
    options.quellonAppId = services.QuellonAppId();
    options.quellonForwardMetrics = true;
    options.appsFlyerDevKey = services.AppsFlyerAppId().Reveal();
    options.appsFlyerAppId = services.AppleId();
    options.appsFlyerForwardPayments = false;
    options.trackingAuthorizationWaitSeconds = 10;
    // Captures nothing, so the SDK can call it long after this function has returned, when
    // `services` and the local options are out of reach.
    options.onServerData = [](const std::string& json) { KVOL::LoadServerDataDelegate().OnServerData(json); };
    Platform::Publisher::Kvol::Instance().Init(std::move(options));
}

// An empty function would otherwise fail only when it is called, in a routine some time later and
// far from the mistake. Checking first makes the faulty call itself throw.
void RequireCallback(const std::function<void()>& callback) {
    if (!callback) throw std::invalid_argument("Value cannot be null. (Parameter 'callback')");
}

}  // namespace

const char* ToString(GameRestartReason reason) {
    // There is no default case, so compilers that check enum switches can point out a newly added
    // reason that has no name here. A value outside the enum falls through to "Unknown".
    switch (reason) {
        case GameRestartReason::Unspecified: return "Unspecified";
        case GameRestartReason::Cheat: return "Cheat";
        case GameRestartReason::SocialNetworkLogIn: return "SocialNetworkLogIn";
        case GameRestartReason::LanguageSwitch: return "LanguageSwitch";
        case GameRestartReason::Reconnect: return "Reconnect";
    }
    return "Unknown";
}

// Has to run before `OnBeforeFirstSceneLoad`, which builds the game context from the stored
// options.
void Game::Configure(GameOptions options) {
    GameState& state = State();
    state.androidServices = Core::ServicesConfig::Android(options.services);
    state.iosServices = Core::ServicesConfig::Ios(options.services);
    state.huaweiServices = Core::ServicesConfig::Huawei(options.services);
    // The options are moved last, because the three service records above are made from
    // `options.services`, which must not be read after the move.
    state.options = std::move(options);
}

const GameOptions& Game::Options() { return State().options; }

// Both limits are ten times larger in a debug build. Together they leave room for 100 characters
// per entry on average in either build: 10000000 / 100000 and 1000000 / 10000.
std::int32_t Game::MAX_LOG_BUFFER_ITEMS() { return Engine::Application::IsDebugBuild() ? 100000 : 10000; }
std::int32_t Game::MAX_LOG_BUFFER_CHARS() { return Engine::Application::IsDebugBuild() ? 10000000 : 1000000; }

// Throws when there is no context, that is before `OnBeforeFirstSceneLoad` has created it and
// after `Shutdown`. Code that can run at such times uses `ContextOrNull` and checks the result.
Core::GameContext& Game::Context() {
    if (!State().contextOrNull) throw GamePanicException();
    return *State().contextOrNull;
}

Core::GameContext* Game::ContextOrNull() { return State().contextOrNull.get(); }

const BuildSystem::BuildManifest& Game::BuildManifest() {
    if (!State().buildManifestOrNull) throw GamePanicException();
    return *State().buildManifestOrNull;
}

const std::string& Game::Version() { return Engine::Application::Version(); }
const std::string& Game::VersionSuffix() { return State().versionSuffix; }
// The parts are joined without a separator, so a suffix brings its own: "1.4" and "-test" give
// "1.4-test".
std::string Game::VersionWithSuffix() { return Version() + VersionSuffix(); }

void Game::SetVersionSuffix(const std::string& suffix) {
    State().versionSuffix = Trim(suffix);
    auto& settings = Engine::StoredSettings::Shared();
    settings.SetString(kVersionSuffixKey, suffix);
    settings.Save();
}

const GameStartupParams& Game::StartupParams() { return State().startupParams; }
const Framework::Bundles::BundleConfig& Game::BundleConfig() { return State().options.bundleConfig; }

// Builds the record on first use if `Configure` has not done so, then returns the stored one. The
// reference stays valid until `Configure` replaces the record.
const Core::ServicesConfig& Game::ServicesConfig() {
    GameState& state = State();
    if (!state.androidServices) state.androidServices = Core::ServicesConfig::Android(state.options.services);
    return *state.androidServices;
}

const std::string& Game::ServerSelectionUrl() { return State().options.serverSelectionUrl; }
// The tracker object is replaced during start-up and again in `Shutdown`, so callers should ask
// for it each time instead of keeping the reference.
Util::LoadingTimeTracker& Game::LoadingTracker() { return *State().loadingTimeTracker; }

void Game::Quit() { Engine::Application::Quit(); }

// Routines ------------------------------------------------------------------------------------------

Engine::RoutineHandle Game::StartRoutine(Engine::Routine routine) {
    // The shared host exists only from `OnAfterFirstSceneLoad` on; starting a routine earlier
    // throws. Routines started here end when `Restart` or `Shutdown` stops the host.
    Util::StubBehaviour* host = State().stubBehaviourOrNull.Get();
    if (host == nullptr) throw GamePanicException("the routine host does not exist yet");
    return host->StartRoutine(std::move(routine));
}

void Game::StopRoutine(const Engine::RoutineHandle& handle) {
    // Unlike starting, stopping without a host is quietly accepted, since there is then no routine
    // left to stop.
    if (Util::StubBehaviour* host = State().stubBehaviourOrNull.Get()) host->StopRoutine(handle);
}

Engine::RoutineHost* Game::RoutineHostOrNull() { return State().stubBehaviourOrNull.Get(); }

// Gives the routine a host object of its own that survives scene changes. It is therefore not
// among the routines that `Restart` stops on the shared host. The wrapper destroys the object once
// the routine has finished.
Engine::RoutineHandle Game::StartIsolatedRoutine(Engine::Routine routine) {
    Engine::GameObject* object = Engine::GameObject::Create("IsolatedRoutine");
    Engine::Object::DontDestroyOnLoad(object);
    auto* stub = object->AddComponent<Util::StubBehaviour>();
    return stub->StartRoutine(IsolatedWrapper(std::move(routine), Engine::Ref<Engine::GameObject>(object)));
}

// The wait runs on the shared host, so a restart or shutdown before the time is up drops the
// callback without calling it. The other `Wait...` functions that take a callback work in the same
// way.
void Game::WaitForSecondsGametime(double seconds, std::function<void()> callback) {
    RequireCallback(callback);
    StartRoutine(WaitThenCall(Engine::WaitForSeconds(seconds), std::move(callback)));
}

void Game::WaitForSecondsRealtime(double seconds, std::function<void()> callback) {
    RequireCallback(callback);
    StartRoutine(WaitThenCall(Engine::WaitForSecondsRealtime(seconds), std::move(callback)));
}

void Game::WaitForEndOfFrame(std::function<void()> callback) {
    RequireCallback(callback);
    StartRoutine(WaitThenCall(Engine::EndOfFrame(), std::move(callback)));
}

void Game::WaitNextFrame(std::function<void()> callback) {
    RequireCallback(callback);
    StartRoutine(WaitThenCall(Engine::NextFrame(), std::move(callback)));
}

void Game::WaitForTask(const Engine::Task<void>* task, std::function<void()> callback) {
    // A null pointer and a task without a valid state are refused alike, before a routine is
    // started.
    if (task == nullptr || !task->IsValid()) throw std::invalid_argument("Value cannot be null. (Parameter 'task')");
    RequireCallback(callback);
    StartRoutine(WaitThenCall(Engine::WaitForTask(*task), std::move(callback)));
}

// Turns a function that reports completion through a callback into a task that can be awaited.
// `start` runs at once, inside this call, so it need not outlive it. If it neither calls its
// argument nor throws, the task stays pending.
Engine::Task<void> Game::WaitForCallback(const std::function<void(std::function<void()>)>& start) {
    Engine::TaskCompletionSource<void> source;
    try {
        // The lambda keeps its own copy of the source, which refers to the same task as the one
        // returned below, so completion may come after this function has ended.
        start([source]() mutable { source.TrySetResult(); });
    } catch (...) {
        // An exception from `start` becomes the outcome of the task. The `Try` forms matter when
        // `start` first reports completion and then throws: the first outcome stands and the
        // second attempt is ignored.
        source.TrySetException(std::current_exception());
    }
    return source.GetTask();
}

// Restart, panic, hooks ---------------------------------------------------------------------------------

void Game::Restart(GameRestartReason reason) {
    Engine::Log::InfoF("[Game] [Restart] {0}", ToString(reason));
    auto* player = Engine::Player::Current();
    // Without a player there is no frame loop on which the restart could be scheduled, so only the
    // log entry remains.
    if (player == nullptr) return;
    // Only schedules: the context's restart runs at the end of this frame.
    std::shared_ptr<Engine::SubscriptionId> id = std::make_shared<Engine::SubscriptionId>(0);
    *id = player->AddStageCallback(Engine::FrameStage::EndOfFrame, [id, reason] {
        // Makes the callback run once. It needs its own id, which is known only after the
        // registration returns; the shared pointer lets the lambda be created first and see the id
        // filled in later.
        if (auto* current = Engine::Player::Current()) current->RemoveStageCallback(*id);
        // The context is looked up again at the end of the frame, because it may have been removed
        // since the restart was asked for.
        Core::GameContext* context = ContextOrNull();
        if (context == nullptr) return;
        context->Restart([reason] {
            // Routines and tweens of the running session are ended so that they do not act on the
            // restarted game.
            if (Util::StubBehaviour* host = State().stubBehaviourOrNull.Get()) host->StopAllRoutines();
            Engine::TweenManager::Default().KillAll();
            // Records that the next start is a restart, and why, for readers of `StartupParams`.
            State().startupParams = GameStartupParams{true, reason};
        });
    });
}

void Game::OnPanic(const std::string& message) {
    // However the process ends from here on, it ends as a failure.
    Engine::Application::SetExitCode(Util::PanicPopup::EXIT_STATUS);
    Core::GameContext* context = ContextOrNull();
    if (context == nullptr) {
        Engine::Log::Error("[OnPanic] game context is null");
    } else {
        try {
            // When the pop-up appears, the process keeps running so that the player can read it. A
            // failure to show it is logged and leads to the same exit as a missing context.
            context->PopUpFactory().ShowPanicPopup(message);
            return;
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("[OnPanic] couldn't show panic popup\n") + e.what());
        }
    }
    // No screen can say what went wrong: the process must not idle on without one.
    Engine::Log::Error("[OnPanic] [Fatal] no panic pop-up can be shown; quitting");
    Engine::Application::Quit(Util::PanicPopup::EXIT_STATUS);
}

void Game::OnBeforeFirstSceneLoad() {
    GameState& state = State();
    if (state.contextOrNull) return;  // once per process

    // The observers are created and registered before the other steps, so that the messages and
    // exceptions of the start-up itself are already caught, counted and buffered.
    state.panicObserver = std::make_unique<PanicOnExceptionInLog>([](const std::string& text) { OnPanic(text); });
    state.logStats = std::make_unique<Core::LogStats>();
    state.logBuffer = std::make_unique<Core::LogBuffer>(MAX_LOG_BUFFER_ITEMS(), MAX_LOG_BUFFER_CHARS());
    state.observerSubscriptions.push_back(Framework::ILogObserver::Register(*state.panicObserver));
    state.observerSubscriptions.push_back(Framework::ILogObserver::Register(*state.logStats));
    state.observerSubscriptions.push_back(Framework::ILogObserver::Register(*state.logBuffer));

    Engine::Log::Info("[Game] [OnBeforeFirstSceneLoad] Configuring engine");
    Engine::Application::SetNeverSleep(true);
    Engine::Input::SetSimulateMouseWithTouches(false);
    Engine::Application::SetTargetFrameRate(30);

    // Read before the log line below, which prints the commit, branch and target from it.
    state.buildManifestOrNull = BuildSystem::BuildManifest::BuiltinBuildManifest(&LoadResource);
    state.versionSuffix = Engine::StoredSettings::Shared().GetString(kVersionSuffixKey);
    Engine::Log::InfoF("[Game] [OnBeforeFirstSceneLoad] Version {0}, commit {1}, branch {2}, target {3}",
                       VersionWithSuffix(), state.buildManifestOrNull->Commit(), state.buildManifestOrNull->Branch(),
                       state.buildManifestOrNull->Target());

    // The application's loading time is classed by the art scale the bundle manager chose; the
    // device's network and the engine's analytics service are the tracker's own defaults.
    Util::LoadingTimeTracker::Environment trackerEnvironment;
    // The tracker asks for the scale later, when a context may or may not exist; 0 stands for the
    // case without one. The lambda looks the context up at each call and does not hold on to it.
    trackerEnvironment.graphicsScale = [] {
        Core::GameContext* context = ContextOrNull();
        return context != nullptr ? context->BundleManager().GraphicsScale() : 0;
    };
    state.loadingTimeTracker = std::make_unique<Util::LoadingTimeTracker>(std::move(trackerEnvironment));
    // Must follow the replacement of the tracker, otherwise the start would be recorded on the
    // object that has just been dropped.
    state.loadingTimeTracker->AppLoadingStarted();
    // Only created here. `OnAfterFirstSceneLoad` starts it, after the consent step.
    state.pushNotificationsHandlerOrNull = std::make_unique<KVOL::Notifications::NotificationsHandler>();

    // What the panic pop-up's report and the developer console read of the application.
    Core::GameLinks::gameReportSources = [] {
        // Collected anew for each report, so that one can also be made when a panic comes early.
        // The name and version are filled in every time, the manifest and the context's parts only
        // if they exist by then.
        Core::GameReportSources sources;
        sources.productName = Engine::Application::ProductName();
        sources.versionWithSuffix = VersionWithSuffix();
        if (State().buildManifestOrNull) sources.buildManifest = *State().buildManifestOrNull;
        if (Core::GameContext* context = ContextOrNull()) {
            sources.contextHeadersOrNull = context->GameReportHeaders();
            sources.logBufferOrNull = &context->LogBuffer();
        }
        return sources;
    };

    // Sprite atlases that scenes ask for late are loaded from the bundles.
    Core::AtlasLoadRequestHandler::Init([]() -> Framework::Bundles::IAssetProvider* {
        Core::GameContext* context = ContextOrNull();
        return context ? &context->BundleManager() : nullptr;
    });

    Engine::Log::Info("[Game] [OnBeforeFirstSceneLoad] Initializing game context");
    // The context is stored before `Init` runs, so the functions set up above already find it
    // through `ContextOrNull` during initialisation.
    state.contextOrNull = std::make_unique<Core::GameContext>(state.options);
    state.contextOrNull->Init(*state.logStats, *state.logBuffer);
}

Engine::Task<void> Game::OnAfterFirstSceneLoad() {
    GameState& state = State();
    // The tween manager runs with recycling and its own safe mode; nothing to set here.
    if (!state.stubBehaviourOrNull.Get()) {
        // The host object is made once and kept over scene changes; it must exist before the first
        // call to `StartRoutine`.
        Engine::GameObject* host = Engine::GameObject::Create("Game");
        Engine::Object::DontDestroyOnLoad(host);
        state.stubBehaviourOrNull = Engine::Ref<Util::StubBehaviour>(host->AddComponent<Util::StubBehaviour>());
    }
    Cheats::CheatPopupGesture::OnAfterFirstSceneLoad();
    // Throws if `OnBeforeFirstSceneLoad` has not run. The reference is used after several awaits,
    // so the context has to stay in place until this task has finished.
    Core::GameContext& context = Context();
    co_await context.LoadData();

    Engine::Log::Info("[Game] [OnAfterFirstSceneLoad] Initialize KVOL");
    {
        // The agreement pages exist for the two mobile platforms only; elsewhere (the desktop
        // client, as in the editor) the agreement counts as accepted instead of never answering.
        const Engine::RuntimePlatform platform = Engine::Application::Platform();
        if (platform != Engine::RuntimePlatform::Android && platform != Engine::RuntimePlatform::IPhonePlayer) {
            KVOL::GDPRHandler::SetEditorMode(true);
        }
        KVOL::GDPRHandler gdpr(ServicesConfig().KVOLAppId());
        const auto& locale = context.LocalizationManager().Locale();
        // Without a chosen locale the check gets an empty language code.
        const std::string language = locale ? locale->isoLanguageCode : std::string();
        // The handler and the language are locals of this coroutine and stay alive while it is
        // suspended. The block ends only after the consent has been awaited, so the pointers
        // captured below remain valid until then.
        KVOL::GDPRHandler* handler = &gdpr;
        const std::string* languagePtr = &language;
        // NOTE: the start function is a named local; the awaited task holds no temporaries.
        const std::function<void(std::function<void()>)> checkGdpr = [handler, languagePtr](std::function<void()> done) {
            handler->CheckGDPR(*languagePtr, std::move(done));
        };
        Engine::Task<void> consent = WaitForCallback(checkGdpr);
        // Nothing below starts before the check has answered: Firebase, the publisher's SDK, push
        // notifications and attribution all wait for it.
        co_await consent;
    }
    Engine::Task<void> firebase = InitFirebase();
    co_await firebase;
    InitKVOL(ServicesConfig());

    // Kept if it already exists, so a second pass through this function does not replace an object
    // that the context refers to.
    if (!state.attributionTrackerOrNull) state.attributionTrackerOrNull = std::make_unique<KVOL::AttributionTracker>();
    if (!state.deepLinksOrNull) state.deepLinksOrNull = std::make_unique<KVOL::DeeplinkHandler>(Engine::StoredSettings::Shared());
    state.pushNotificationsHandlerOrNull->Start();

    context.PostGDPR(*state.pushNotificationsHandlerOrNull, *state.attributionTrackerOrNull, *state.deepLinksOrNull,
                     *state.loadingTimeTracker);
    // A first start is not a restart, so the parameters go back to their defaults before the
    // context starts and can read them.
    state.startupParams = GameStartupParams{};
    context.Start();
}

// Scene utilities and bits ---------------------------------------------------------------------------------

std::string Game::GetLocationIconPath(std::string_view name) {
    // Icon files carry the prefix "ic_", which the two configuration paths below do not have:
    // "forest" gives "Assets/Sprites/UI/LocationIcons/ic_forest.png".
    return "Assets/Sprites/UI/LocationIcons/ic_" + std::string(name) + ".png";
}
std::string Game::GetLocationConfigPath(std::string_view name) {
    return "Assets/Configs/Locations/" + std::string(name) + ".asset";
}
std::string Game::GetFieldItemSetPath(std::string_view name) {
    return "Assets/Configs/FieldItems/" + std::string(name) + ".asset";
}

Engine::GameObject* Game::GetPlaceForBonusOrNull(const BrisenKovald::Server::ItemOrBonus* itemOrBonus) {
    return Effects::RewardPlaces::GetPlaceForBonusOrNull(itemOrBonus);
}

void Game::SetLayerRecursive(Engine::GameObject& root, std::string_view layerName) {
    if (!Engine::RenderLayers::SetLayerRecursive(root, layerName)) {
        Engine::Log::Error("[Game] [SetLayerRecursive] unknown layer " + std::string(layerName));
    }
}

void Game::ChangeLayerRecursive(Engine::GameObject& root, std::string_view from, std::string_view to) {
    const int fromLayer = Engine::LayerMask::NameToLayer(from);
    const int toLayer = Engine::LayerMask::NameToLayer(to);
    // Both names are resolved before the tree is touched, so an unknown name leaves all objects as
    // they were. If both are unknown, the message names only `from`.
    if (fromLayer < 0 || toLayer < 0) {
        Engine::Log::Error("[Game] [ChangeLayerRecursive] unknown layer " + std::string(fromLayer < 0 ? from : to));
        return;
    }
    ChangeLayerRecursive(root, fromLayer, toLayer);
}

namespace {

// Visits the sprite renderers under the root first and the particle renderers after them. The two
// lists have different element types, hence the template; other kinds of renderer are not visited.
template <typename Visit>
void ForEachSortedRenderer(Engine::GameObject& root, const Visit& visit) {
    for (auto* renderer : root.GetComponentsInChildren<Engine::SpriteRenderer>(true)) visit(*renderer);
    for (auto* renderer : root.GetComponentsInChildren<Engine::ParticleSystemRenderer>(true)) visit(*renderer);
}

}  // namespace

void Game::ChangeSortingLayerRecursive(Engine::GameObject& root, std::string_view from, std::string_view to) {
    ForEachSortedRenderer(root, [&](Engine::Renderer& renderer) {
        // Parts that sit on another layer keep it. Calling again with the names swapped moves the
        // parts back, but also takes along those that were on `to` from the beginning.
        if (renderer.SortingLayerName() == from) renderer.SetSortingLayerName(to);
    });
}

void Game::SetSortingLayerAndOrderRecursive(Engine::GameObject& root, std::string_view layer, int order) {
    Engine::RenderLayers::SetSortingLayerAndOrderRecursive(root, layer, order);
}

Engine::EventTrigger* Game::AddPointerTrigger(Engine::GameObject& target, std::vector<Engine::EventTrigger::Entry> entries) {
    return AddPointerTrigger(target, Engine::HideFlags::None, std::move(entries));
}

Engine::EventTrigger* Game::AddPointerTrigger(Engine::GameObject& target, Engine::HideFlags hideFlags,
                                              std::vector<Engine::EventTrigger::Entry> entries) {
    // The returned trigger can be given more entries later through `AddPointerTriggerEntry`. An
    // empty list gives a trigger without entries.
    auto* trigger = AddComponent<Engine::EventTrigger>(target, hideFlags);
    for (auto& entry : entries) AddPointerTriggerEntry(*trigger, std::move(entry));
    return trigger;
}

void Game::AddPointerTriggerEntry(Engine::EventTrigger& trigger, Engine::EventTrigger::Entry entry) {
    trigger.AddEntry(std::move(entry));
}

Engine::EventTrigger::Entry Game::CreatePointerTriggerEntry(Engine::EventTriggerType type, std::function<void()> action) {
    Engine::EventTrigger::Entry entry;
    entry.eventId = type;
    // Adapts an action without parameters to the trigger's callback and drops the pointer data. An
    // empty action makes an entry that does nothing, where calling it directly would throw.
    entry.callback = [action = std::move(action)](const Engine::PointerEventData&) {
        if (action) action();
    };
    return entry;
}

void Game::SetLayerRecursive(Engine::GameObject& root, int layer) { Engine::RenderLayers::SetLayerRecursive(root, layer); }

void Game::ChangeLayerRecursive(Engine::GameObject& root, int from, int to) {
    // Each object is judged by its own layer, and the walk goes on below objects that do not
    // match. With `from` 5 and `to` 8, a root on 0 with a child on 5 keeps 0 while the child
    // becomes 8.
    if (root.Layer() == from) root.SetLayer(to);
    for (auto* child : root.Children()) ChangeLayerRecursive(*child, from, to);
}

Engine::GameObject* Game::MakeSceneObject(std::string name, const std::function<void(Engine::GameObject&)>& init) {
    Engine::GameObject* object = Engine::GameObject::Create(std::move(name));
    // Runs before the object is returned, so the caller gets it fully set up. The function may be
    // empty.
    if (init) init(*object);
    return object;
}

// Rounds up to a power of two by filling every bit below the highest one. For 5: 4 is 100 in
// binary, the shifts make it 111, and adding 1 gives 8. The decrement at the start keeps powers as
// they are, so 8 stays 8. Zero wraps around and gives 0, and values above 2147483648 also give 0,
// because the result does not fit into 32 bits.
std::uint32_t Game::NextPot(std::uint32_t x) {
    --x;
    x |= x >> 1;
    x |= x >> 2;
    x |= x >> 4;
    x |= x >> 8;
    x |= x >> 16;
    return x + 1;
}

bool Game::TestBitSet(std::uint32_t bits, std::int32_t index) {
    // Keeps the shift between 0 and 31, since shifting a 32-bit value by 32 or more is undefined.
    // The index wraps as a result: 34 tests bit 2, and -1 tests bit 31.
    const auto shift = static_cast<std::uint32_t>(index) & 31U;
    return ((bits >> shift) & 1U) != 0;
}

bool Game::GetKey(std::initializer_list<Engine::KeyCode> keys) { return Engine::Input::GetKey(keys); }

void Game::Shutdown() {
    GameState& state = State();
    if (Util::StubBehaviour* host = state.stubBehaviourOrNull.Get()) {
        // Routines are stopped and their host destroyed first, so that none of them runs while the
        // context is being taken apart.
        host->StopAllRoutines();
        Engine::Object::DestroyImmediate(&host->GetGameObject());
    }
    state.stubBehaviourOrNull = {};
    // The context goes before the deep links, the attribution tracker, the push handler and the
    // log objects, because it was handed all of these during start-up.
    state.contextOrNull.reset();
    state.deepLinksOrNull.reset();
    state.attributionTrackerOrNull.reset();
    state.pushNotificationsHandlerOrNull.reset();
    // The observers have to leave the log before they are freed below. Up to this point they still
    // receive what the context logs while it is destroyed.
    for (auto id : state.observerSubscriptions) Engine::Log::MessageReceived().Unsubscribe(id);
    state.observerSubscriptions.clear();
    state.panicObserver.reset();
    state.logStats.reset();
    state.logBuffer.reset();
    state.buildManifestOrNull.reset();
    state.startupParams = {};
    state.versionSuffix.clear();
    // A fresh tracker instead of none keeps `LoadingTracker` usable after the shutdown. The
    // options and service records are not cleared.
    state.loadingTimeTracker = std::make_unique<Util::LoadingTimeTracker>();
}

}  // namespace Varko
