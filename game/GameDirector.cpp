/*
 * Takes the player from launch to a running session: server environment, bundles, log-in, initial
 * items, and then an endless gameplay loop. `StartupRoutine` runs these stages strictly in order,
 * while answers from the server reach handlers registered in the constructor, which store them in
 * members that the routine's waits poll. When a stage cannot go on, it either shows a pop-up and
 * waits forever or throws, so a later stage can count on the results of the earlier ones. `Reset`
 * clears those members between sessions, and the next run of the routine waits for fresh answers.
 * The loop sleeps while the ads and the action queue have nothing to do and is woken by a shared
 * signal.
 */
#include "game/GameDirector.h"

#include "core/features/IOfferTrigger.h"
#include "progression/news/NewsCache.h"
#include "progression/profiles/ProfileForm.h"
#include "progression/profiles/ProfileManager.h"
#include "shop/piggybank/PiggyBankActor.h"
#include "slot/jackpot/JackpotAspect.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/jackpot/views/JackpotPopUps.h"

#include "assets/config/ConfigManager.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "core/counters/Counters.h"
#include "progression/level/LevelData.h"
#include "progression/level/LevelUpPopup.h"
#include "progression/player/PlayerData.h"
#include "slot/machine/BanditManager.h"
#include "progression/tutorial/TutorialManager.h"

#include <cmath>
#include <limits>
#include <typeindex>
#include <utility>

#include "assets/bundles/BundleManager.h"
#include "core/features/IChallenges.h"
#include "core/modules/TypeName.h"
#include "engine/SystemInfo.h"
#include "platform/ads/IronSource.h"
#include "platform/publisher/Kvol.h"
#include "assets/loading/LoadingTimeTracker.h"
#include "platform/gyroscope/Gyroscope.h"
#include "core/config/ServicesConfig.h"
#include "services/invites/InviteManager.h"
#include "services/screentime/ScreenTimeManager.h"
#include "services/friends/FacebookFriends.h"
#include "services/ads/Interstitials.h"
#include "services/ads/InterstitialsProviderIronSource.h"
#include "services/ads/Offerwall.h"
#include "services/ads/OfferwallProviderIronSource.h"
#include "services/ads/RewardedVideo.h"
#include "services/ads/RewardedVideoProviderIronSource.h"
#include "services/payments/IPurchaseManager.h"
#include "services/publisher/AttributionTracker.h"
#include "services/publisher/DeeplinkHandler.h"
#include "services/push/NotificationsHandler.h"
#include "services/rateapp/RateAppController.h"
#include "services/settings/GameSettings.h"
#include "assets/localization/LocaleDesc.h"
#include "assets/localization/LocalizationManager.h"
#include "hud/navigation/NavigationManager.h"
#include "assets/utils/ActionTimeGuard.h"
#include "assets/utils/StubBehaviour.h"
#include "core/actions/ActionQueue.h"
#include "core/client.pb.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/failures/GameInitializationException.h"
#include "core/failures/GamePanicException.h"
#include "game/Game.h"
#include "game/loading/LoadingMonitor.h"
#include "game/loading/PreloadParrot.h"
#include "popups/factory/PopUpFactory.h"
#include "engine/Application.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/analytics/Events.h"
#include "services/audio/AudioController.h"
#include "services/environment/IEnvironmentApi.h"
#include "services/environment/Maintenance.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/environment/NeedUpdate.h"
#include "services/environment/UpdateInProcess.h"
#include "services/logon/LogonHandler.h"
#include "services/social/GoogleGamesManager.h"
#include "services/storage/DeviceInfo.h"
#include "services/storage/ExternalStorage.h"
#include "services/vibration/VibrationController.h"

namespace Varko::Core {

namespace Msg = ::com::brisenkovald::core::protocol::MsgClient;
namespace Server = ::BrisenKovald::Server;
using Framework::Bundles::BundleManagerResult;
using Framework::Bundles::BundleManangerResultFlags;

// Loads the bundle of the first challenge offer and waits for the answer. A missing challenge
// module, an empty list or a failed load does not stop the start-up; the failure is just logged.
Engine::Routine GameDirector::LoadChallengeOffers() {
    if (challenges == nullptr) co_return;
    std::vector<Features::ChallengeOffer> offers = challenges->Offers();
    // With three offers the list shrinks to the first one and the loop below runs once. The loop
    // itself would load several, one after the other.
    if (offers.size() > 1) offers.resize(1);
    if (offers.empty()) co_return;
    Engine::Log::InfoF("[GameDirector] [StartupRoutine] Loading {0} challenge offers...", offers.size());
    for (const Features::ChallengeOffer& offer : offers) {
        // The answer lands in a member and the wait's condition captures only `this`: a
        // temporary with owning captures inside a co_await expression is not safe here.
        challengeOfferLoad.reset();
        bundleManager.LoadBundle(offer.BundleName, [this, self = std::weak_ptr<bool>(alive)](
                                                       const Framework::Bundles::BundleManagerResult& loaded) {
            // The bundle manager may answer after this director is gone, so the weak pointer is
            // tested before the member is written.
            if (!self.expired()) challengeOfferLoad = loaded;
        });
        co_await Engine::WaitUntil([this] { return challengeOfferLoad.has_value(); });
        // Points into the member, so it holds until the next pass of the loop resets that member.
        const Framework::Bundles::BundleManagerResult* result = &*challengeOfferLoad;
        if (result->Success()) {
            Engine::Log::InfoF("[GameDirector] [StartupRoutine] {0}, {1}, {2}: success", offer.Id.ToString(), offer.Style,
                               offer.BundleName);
        } else {
            Engine::Log::ErrorF("[GameDirector] [StartupRoutine] {0}, {1}, {2}: {3}", offer.Id.ToString(), offer.Style,
                                offer.BundleName, result->ToString());
        }
    }
}

GameDirector::GameDirector(GameDirectorDeps deps)
    : GameDirectorDeps(deps),
      clientConfig(std::make_shared<Client::ClientConfig>(Client::ClientConfig::DEFAULT)),
      wakeUpTime(std::numeric_limits<float>::lowest()) {
    // The destructor does not take these three handlers back from the client. Each one therefore
    // tests the weak pointer first and does nothing once the director is destroyed.
    std::weak_ptr<bool> self = alive;
    client.RegisterClientConfigHandler([this, self](const std::shared_ptr<const Client::ClientConfig>& config) {
        if (!self.expired()) OnClientConfig(config);
    });
    client.RegisterMessageHandler([this, self](const google::protobuf::Message& message) {
        if (!self.expired()) OnServerMessage(message);
    });
    client.RegisterEventHandler([this, self](const Server::IServerEvent& event) {
        if (!self.expired()) OnServerEvent(event);
    });
    // This one may capture a bare `this`, because the destructor unsubscribes it.
    lowMemorySubscription = Engine::Application::LowMemory().Subscribe([this] { OnLowMemory(); });
}

GameDirector::~GameDirector() {
    *alive = false;
    Engine::Application::LowMemory().Unsubscribe(lowMemorySubscription);
    counters.evChanged.Unsubscribe(countersWake);
}

// Throws while no environment is known, that is before `EnvInitRoutine` has succeeded and again
// after `Reset`. Code that can run in those phases has to test `envOrNull` instead.
const Services::MobileEnvironmentApi& GameDirector::Env() const {
    if (!envOrNull) throw GamePanicException();
    return *envOrNull;
}

bool GameDirector::DirectConnectionAllowed() const {
    return Engine::Application::IsDebugBuild() || Game::Options().allowConnectionParams;
}

// Falls back to a fixed tag while no locale is chosen, so that the log-on request, the log-in by
// user name and the news request still carry one.
std::string GameDirector::LanguageTag() const {
    const auto& locale = localizationManager.Locale();
    return locale ? locale->ietfLanguageTag : std::string("en-US");
}

// Start-up -------------------------------------------------------------------------------------------

Engine::Routine GameDirector::StartupRoutine(KVOL::Notifications::NotificationsHandler& notificationsHandler,
                                             KVOL::AttributionTracker& attributionTracker,
                                             KVOL::DeeplinkHandler& deepLinks, Util::LoadingTimeTracker& tracker) {
    // Has to come first: whether connection parameters are set decides how `EnvInitRoutine` asks
    // for the environment and how the log-in is built later.
    ReadStoredConnectionParams();
    const std::string advertisingId = LogAdvertisingIds();
    // The environment; every other outcome parks the routine behind its pop-up.
    co_await EnvInitRoutine(advertisingId);
    // A shared copy keeps the environment alive for the steps below, even if `Reset` clears the
    // member while this routine is suspended.
    const auto env = envOrNull;
    co_await StartBundleServerRoutine(env);
    co_await LoadStartupBundlesRoutine();
    ConfigureFromStartupBundles(env, notificationsHandler, attributionTracker, deepLinks);
    co_await LogInRoutine();
    StartAdvertisingAndFriends(advertisingId);
    co_await InitialItemsRoutine();
    co_await PreloaderEndRoutine();
    HandOver(tracker);
    Engine::Log::Info("[GameDirector] [StartupRoutine] Complete");
}

void GameDirector::ReadStoredConnectionParams() {
    // A direct connection by the stored setting (developer path).
    connectionParams.reset();
    // When nothing usable is stored, `connectionParams` stays empty, and the later steps take the
    // ordinary path: the address from the environment and a log-in by token.
    if (auto params = ConnectionParams::FromJson(externalStorage.GetString(ConnectionParamsKey, {}))) {
        // In a build that does not allow the developer path the stored value is left in storage
        // and merely not used.
        if (DirectConnectionAllowed()) {
            Engine::Log::WarningF(
                "[GameDirector] [StartupRoutine] Developer path: direct connection to {0}:{1} from the stored "
                "\"connectionParams\", log-in by user name",
                params->ServerAddr, params->ServerPort);
            // Moved last, as the warning above still reads the address and port.
            connectionParams = std::move(params);
        } else {
            Engine::Log::Warning(
                "[GameDirector] [StartupRoutine] Stored \"connectionParams\" ignored: the developer path is off in this "
                "build");
        }
    }
}

std::string GameDirector::LogAdvertisingIds() {
    // The advertiser id of the ad-mediation SDK (empty when the device gives none) goes with the
    // log-in and to the rewarded videos.
    std::string advertisingId = Platform::Ads::IronSource::Instance().GetAdvertiserId();
    Engine::Log::Info("[GameDirector][StartupRoutine]: " + advertisingId);
    Engine::Log::Info("[GameDirector][StartupRoutine] KVOL Ads identifier: " +
                      Platform::Publisher::Kvol::Instance().AdvertisingIdentifier());

    return advertisingId;
}

Engine::Routine GameDirector::StartBundleServerRoutine(std::shared_ptr<const Services::MobileEnvironmentApi> env) {
    // Analytics and the bundle server.
    loadingMonitor.SetStep(LoadingStep::Environment);
    // Without a routine host the analytics are not started, and the start-up goes on without them.
    if (auto* host = Game::RoutineHostOrNull()) events.Start(env, *host);
    bundleManager.SetStartupLoadedBundles();
    // The address and the cache flag come from the environment and have to be set before the
    // manifest is requested below.
    bundleManager.SetBundleParams(env->ExternalResourcesBaseUrl, env->clearBundleCache);
    // The parallax layers follow the device's tilt unless the client configuration turns it off.
    if (!env->disableGyro) {
        Platform::Gyroscope::Instance().SetEnabled(true);
        Platform::Gyroscope::Instance().SetUpdateInterval(0.033F);
    }
    co_await bundleManager.LoadExternalBundleManifest();
}

Engine::Routine GameDirector::LoadStartupBundlesRoutine() {
    // The start-up bundles: a network failure asks to reconnect, any other failure is fatal.
    startupBundlesResult.reset();
    // NOTE: lambdas made inside a routine capture only plain pointers: a temporary that owns a
    // non-trivial capture is not always destroyed exactly once by the compiler's coroutines.
    bundleManager.LoadStartupBundles([this](const BundleManagerResult& r) { startupBundlesResult = r; });
    // The result was cleared before the request, so an answer given inside the call itself is seen
    // here and not lost.
    co_await Engine::WaitUntil([this] { return startupBundlesResult.has_value(); });
    if (!startupBundlesResult->Success()) {
        // The comparison is for equality, not for a single bit. A network error alone leads to the
        // reconnect pop-up, but a network error together with another error flag fails the test
        // and throws.
        const auto errors = startupBundlesResult->Flags & BundleManangerResultFlags::ERROR_MASK;
        if (errors == BundleManangerResultFlags::NetworkError) {
            Engine::Log::Error("[GameDirector] couldn't load startup bundles");
            popUpFactory.ShowReconnectPopUp();
            co_await Engine::WaitForever();
        }
        throw GameInitializationException("couldn't load startup bundles\n" + startupBundlesResult->ToDebugString());
    }
}

// Runs in one go after the bundles and before `LogInRoutine` queues the connection, so the
// features are configured by the time this session's server messages arrive. Several calls need
// bundle assets or the environment, so the method cannot move further up in the start-up.
void GameDirector::ConfigureFromStartupBundles(const std::shared_ptr<const Services::MobileEnvironmentApi>& env,
                                               KVOL::Notifications::NotificationsHandler& notificationsHandler,
                                               KVOL::AttributionTracker& attributionTracker,
                                               KVOL::DeeplinkHandler& deepLinks) {
    // Features that need bundle assets.
    loadingMonitor.SetStep(LoadingStep::StartupBundles);
    localizationManager.OnStartupBundlesLoaded();
    bandit.Configure(configManager);
    tutorial.Configure();
    // A shipped bundle without the audio or vibration configuration throws AssetNotFoundException
    // here, which names the missing path and ends the start-up behind the panic pop-up.
    audio.Create();
    vibration.Initialize();
    news.Init();
    gameSettings.Load();
    gameSettings.Commit();
    // Needs the audio set up by `Create` above.
    audio.FadeIn(Audio::AudioType::Music, "Map");
    deepLinks.Init(env);
    attributionTracker.Initialize(env);
    purchaseManager.Initialize(env);
    profileManager.Initialize(envOrNull);
    rateApp.Initialize(env);
    inviteManager.Initialize(env);
    notificationsHandler.Init(env, events);
}

Engine::Routine GameDirector::LogInRoutine() {
    // Connect and log in.
    ScheduleConnect();
    // Queued right behind the connect command without waiting for the link; the order of the two
    // commands matters. The reply comes back through `OnServerMessage`.
    ScheduleLogIn();
    Engine::Log::Info("[GameDirector] [StartupRoutine] Waiting for LoginReply");
    // There is no time limit here. If the connection fails instead, `OnServerEvent` reacts with a
    // restart or the reconnect pop-up.
    co_await Engine::WaitUntil([this] { return logInReply != nullptr; });

    // A log-in the server refused.
    if (logInReply->id() == 0) {
        Engine::Log::Error("[GameDirector] [StartupRoutine] LoginReply.Id is 0");
        popUpFactory.ShowReconnectPopUp();
        co_await Engine::WaitForever();
    }
}

void GameDirector::StartAdvertisingAndFriends(const std::string& advertisingId) {
    // Advertising, friends and achievements.
    loadingMonitor.SetStep(LoadingStep::Login);
    {
        const Services::MobileEnvironmentApi& environment = Env();
        const Core::ServicesConfig& services = Game::ServicesConfig();
        rewardedVideo.Init(std::make_unique<Ads::RewardedVideoProviderIronSource>(
                               environment.SkipAnalytics, services.IronSourceAppKey(), revenueAnalytics),
                           advertisingId);
        interstitials.Init(std::make_unique<Ads::InterstitialsProviderIronSource>(services.IronSourceAppKey()));
        // Without a user id the offerwall gets no provider from this method.
        if (!environment.IronSourceUserId.empty()) {
            auto provider = std::make_unique<Ads::OfferwallProviderIronSource>(services.IronSourceAppKey());
            provider->Init(environment.IronSourceUserId, environment.IronSourceOfferwallParams);
            offerwall.Init(std::move(provider));
        }
    }
    // A restart for any reason but a reconnect may come with another account: the friends reload.
    const bool reloadFriends = Game::StartupParams().Restarted && Game::StartupParams().RestartReason != GameRestartReason::Reconnect;
    facebookFriends.Initialize(reloadFriends, Services::FacebookFriends::LogLevel::Full);
    googleGamesManager.TryLoadAchievementList();
}

Engine::Routine GameDirector::InitialItemsRoutine() {
    // The server's initial items.
    Engine::Log::Info("[GameDirector] [StartupRoutine] Waiting for initial items");
    // The event may come before this line is reached, for instance right behind the log-in reply.
    // As the handler leaves a flag behind, the wait then ends at once.
    co_await Engine::WaitUntil([this] { return didRecieveInitialItems; });
    loadingMonitor.SetStep(LoadingStep::Items);
    // The publisher SDK knows the player by the log-in reply's id.
    Platform::Publisher::Kvol::Instance().SetUserId(std::to_string(logInReply->id()));
    // The two optional bundle loads are awaited one after the other, so the preloader does not end
    // before both have been answered.
    co_await LoadChallengeOffers();
    co_await MiniTournamentBundleRoutine();
}

Engine::Routine GameDirector::MiniTournamentBundleRoutine() {
    // The bundle of a running mini-tournament (a failure does not stop the start).
    if (!miniTournament.Active()) co_return;
    MiniTournament::MiniTournamentController* tournament = &miniTournament;
    bool loaded = false;
    bool answered = false;
    // The flags are locals of the coroutine and live in its frame, which stays in place across the
    // wait. Pointers to them let the lambdas do without owning captures.
    bool* loadedFlag = &loaded;
    bool* answeredFlag = &answered;
    // Kept as a copy, so the log below names the bundle that was asked for even if the tournament
    // changes during the load.
    const std::string style = tournament->Style();
    tournament->Assets().LoadBundle(style, [loadedFlag, answeredFlag](bool success) {
        *loadedFlag = success;
        *answeredFlag = true;
    });
    co_await Engine::WaitUntil([answeredFlag] { return *answeredFlag; });
    const std::string name = MiniTournament::MiniTournamentAssetsController::BuildBundleName(style);
    if (loaded) {
        Engine::Log::Info("[GameDirector] [StartupRoutine] MiniTournament load bundle " + name + ": success");
    } else {
        Engine::Log::Error("[GameDirector] [StartupRoutine] MiniTournament load bundle " + name + ": fail");
    }
}

Engine::Routine GameDirector::PreloaderEndRoutine() {
    // The preloader's final animation, or the rest of the minimum loading time.
    Splash::PreloadParrot* parrot = nullptr;
    if (Engine::GameObject* preload = Engine::GameObject::FindWithTag(PreloadAnimTag)) {
        parrot = preload->GetComponent<Splash::PreloadParrot>();
    }
    if (parrot != nullptr) {
        const Engine::RoutineHandle animation = parrot->FinalPreloadanimation();
        // With a parrot on screen its animation sets the length of the wait, and the start-up
        // delay is not looked at.
        co_await Engine::WaitForRoutine(animation);
    } else {
        const float delay = loadingMonitor.GetStartupDelay();
        if (delay > 0) {
            // Rounds up to whole milliseconds, so the wait is never shorter than the delay: 1.2341
            // s becomes 1234.1 ms, then 1235 ms, and the routine waits 1.235 s.
            const double seconds = std::ceil(static_cast<double>(delay) * 1000.0) / 1000.0;
            Engine::Log::InfoF("[GameDirector] [StartupRoutine] Waiting for {0} seconds", seconds);
            co_await Engine::WaitForSeconds(seconds);
        }
    }
}

void GameDirector::HandOver(Util::LoadingTimeTracker& tracker) {
    // The curtain; without its template the navigation runs without one.
    if (Engine::GameObject::FindWithTag(CurtainTag) == nullptr) {
        if (Engine::GameObject* curtain = popUpFactory.GetBundleTemplateOrNull(CurtainTemplate)) {
            Engine::Object::Instantiate(*curtain);
        }
    }

    // The application is loaded: its loading time and the start of the screen-time metrics.
    tracker.AppLoadingComplete();
    screenTimeManager.OnGameStarted();

    // Hand over to the choreography and the gameplay loop.
    if (Engine::SceneManager::ActiveSceneBuildIndex() == 0) {
        // Both routines are started, not awaited, so `StartupRoutine` can finish while the
        // navigation home is still running. The loop receives the handle and waits for that
        // navigation before it opens the session.
        Engine::RoutineHandle choreography = Game::StartRoutine(StartupChoreographyRoutine());
        Game::StartRoutine(GameplayLoopRoutine(std::move(choreography)));
    }
}

// Queues the level-up pop-up and returns whether it was queued. On refusal the callback gets false
// before the method returns; otherwise it gets true later, when the queued action is done.
bool GameDirector::TryShowLevelUpPopup(std::function<void(bool)> callBack) {
    Engine::Log::Info("[GameDirector] [TryShowLevelUpPopup]");
    if (!player.LevelInfo().CanGetPrize()) {
        Engine::Log::Info("[GameDirector] [TryShowLevelUpPopup] There is no level up event");
        if (callBack) callBack(false);
        return false;
    }
    if (counters.GetValue(CounterID::NumLevelUpPopups) != 0) {
        Engine::Log::Info("[GameDirector] [TryShowLevelUpPopup] Level Up Popup duplicated");
        if (callBack) callBack(false);
        return false;
    }
    // Raised when the action is queued, not when the pop-up appears, so a second call in between
    // is refused as a duplicate. `done` lowers it again, which is why each path through the action
    // has to end in `done`.
    counters.Increment(CounterID::NumLevelUpPopups, 1);
    (void)configManager.GetGameConfig();
    actionQueue.Enqueue(300, PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES, [this, callBack] {
        // The level is read again when the action runs, because the prize may have been collected
        // while the action waited in the queue.
        const Player::LevelData& level = player.LevelInfo();
        const auto prizes = level.NextRewardForCollect().size();
        const auto done = [this, callBack] {
            counters.Decrement(CounterID::NumLevelUpPopups, 1);
            if (callBack) callBack(true);
        };
        if (level.CanGetPrize()) {
            Engine::Log::InfoF("[GameDirector] [TryShowLevelUpPopup] Show LevelUp. CommittedLevel={0}. CurrentLevel={1}. PrizeCount={2}",
                               level.CommittedLevel(), level.CurrentLevel(), prizes);
            // A pop-up that did show takes over `done`. If it could not be shown, or there is no
            // prize left, control falls through to the call below and the counter is still
            // lowered.
            if (Player::LevelUpPopup::Show(popUpFactory, &player, done)) return;
        } else {
            Engine::Log::InfoF(
                "[GameDirector] [TryShowLevelUpPopup] No Prize for LevelUp. CommittedLevel={0}. CurrentLevel={1}. PrizeCount={2}",
                level.CommittedLevel(), level.CurrentLevel(), prizes);
        }
        done();
    });
    return true;
}

// Asks for the environment and returns normally in one case only, with `envOrNull` set. The other
// answers each choose a pop-up and then wait forever, so `StartupRoutine` needs no check of its
// own afterwards.
Engine::Routine GameDirector::EnvInitRoutine(std::string advertisingId) {
    Services::LogonHandler::EnvironmentTask task =
        connectionParams ? logonHandler.CreateApi(connectionParams->ServerAddr, connectionParams->ServerPort)
                         : logonHandler.CreateApi(Game::ServerSelectionUrl(), Game::VersionWithSuffix(), LanguageTag(),
                                                  std::move(advertisingId));
    co_await Engine::WaitForTask(task);
    // A failed or cancelled task counts as no result and ends in the last branch below, with the
    // reconnect pop-up.
    std::shared_ptr<Services::IEnvironmentApi> result = task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    if (task.IsFaulted()) Engine::Log::Error("[GameDirector] [EnvInitRoutine] log-on failed");

    if (auto env = std::dynamic_pointer_cast<Services::MobileEnvironmentApi>(result)) {
        Engine::Log::Info("[GameDirector] [EnvInitRoutine] Use server: " + env->ServerAddress);
        envOrNull = std::move(env);
        co_return;
    }
    if (std::dynamic_pointer_cast<Services::Maintenance>(result)) {
        Engine::Log::Info("[GameDirector] [EnvInitRoutine] Environment is in maintenance");
        popUpFactory.ShowMaintenancePopup();
    } else if (std::dynamic_pointer_cast<Services::UpdateInProcess>(result)) {
        Engine::Log::Info("[GameDirector] [EnvInitRoutine] Environment is in update in process");
        popUpFactory.ShowUpdateInProcessPopup();
    } else if (auto update = std::dynamic_pointer_cast<Services::NeedUpdate>(result)) {
        Engine::Log::Info("[GameDirector] [EnvInitRoutine] Environment need to update");
        popUpFactory.ShowNewVersionPopup(update->AppDownloadUrl);
    } else if (result) {
        // `typeid` on a reference to a polymorphic object gives the actual class of the answer, so
        // the log names that and not the interface.
        const auto& unexpected = *result;
        Engine::Log::Error("[GameDirector] [EnvInitRoutine] Unexpected IEnvironmentApi: " +
                           Framework::TypeName(std::type_index(typeid(unexpected))));
        popUpFactory.ShowReconnectPopUp();
    } else {
        Engine::Log::Error("[GameDirector] [EnvInitRoutine] Environment is null");
        popUpFactory.ShowReconnectPopUp();
    }
    co_await Engine::WaitForever();
}

void GameDirector::ScheduleConnect() {
    Server::ServerCommand_Connect connect;
    if (connectionParams) {
        connect.addr = connectionParams->ServerAddr;
        connect.port = connectionParams->ServerPort;
    } else {
        const auto& env = Env();
        connect.addr = env.ServerAddress;
        // The first port in the list is used. An empty list gives port 0 instead of reading past
        // its end.
        connect.port = env.ServerPorts.empty() ? 0 : env.ServerPorts.front();
    }
    Engine::Log::InfoF("[GameDirector] [ScheduleConnect] {0}:{1}", connect.addr, connect.port);
    client.PushCommand(std::move(connect));
}

void GameDirector::ScheduleLogIn() {
    // An offset from UTC in milliseconds, negative west of Greenwich: UTC+2 gives 7200000 and
    // UTC-5 gives -18000000.
    const std::int64_t timezoneOffset = Engine::Time::LocalUtcOffsetTicks() / Engine::Time::TicksPerMillisecond;
    // An empty override counts as none. A filled one wins over both other ways to log in: over the
    // user name of a direct connection and over the environment's token.
    const bool haveOverride = loginTokenOverrideOrNull && !loginTokenOverrideOrNull->empty();
    if (connectionParams && !haveOverride) {
        auto login = std::make_shared<Msg::Login>();
        *login->mutable_device_info() = Services::DeviceInfo::MsgDeviceInfo();
        login->set_user_name(connectionParams->Username);
        login->set_timezone_offset(timezoneOffset);
        login->set_build(Game::VersionWithSuffix());
        login->set_region(LanguageTag());
        Engine::Log::Info("[GameDirector] [ScheduleLogIn] Login");
        client.PushCommand(Server::ServerCommand_SendMessage{std::move(login)});
    } else {
        auto login = std::make_shared<Msg::LoginByToken>();
        *login->mutable_device_info() = Services::DeviceInfo::MsgDeviceInfo();
        // `Env()` is evaluated only when there is no override, so with an override a missing
        // environment does not throw here.
        login->set_token(haveOverride ? *loginTokenOverrideOrNull : Env().LoginToken);
        login->set_timezone_offset(timezoneOffset);
        login->set_build(Game::VersionWithSuffix());
        login->set_region(envOrNull ? envOrNull->LocationTier : std::string());
        Engine::Log::Info("[GameDirector] [ScheduleLogIn] LoginByToken");  // never the token
        client.PushCommand(Server::ServerCommand_SendMessage{std::move(login)});
    }
}

// Gameplay -------------------------------------------------------------------------------------------

Engine::Routine GameDirector::StartupChoreographyRoutine() {
    co_await Engine::NextFrame();
    // A rejected request (another navigation runs) gives an empty handle: nothing to wait for.
    const Engine::RoutineHandle home = navigationManager.NavigateHome();
    co_await Engine::WaitForRoutine(home);
}

Engine::Routine GameDirector::GameplayLoopRoutine(Engine::RoutineHandle startupChoreography) {
    // The news are fetched meanwhile; the session-start offers wait for them.
    newsFetched = false;
    if (envOrNull) {
        // NOTE: a plain capture (see StartupRoutine); callbacks run only in frames the director lives.
        news.Fetch(LanguageTag(), *envOrNull, [this] { newsFetched = true; });
    } else {
        // There is nothing to ask without an environment, and without this flag the wait below
        // would never end.
        newsFetched = true;
    }
    co_await Engine::WaitForRoutine(std::move(startupChoreography));
    co_await Engine::WaitUntil([this] { return newsFetched; });
    // What this queues stays in the action queue until the first pass of the loop bumps it.
    SessionStart();
    Engine::Log::Info("[GameDirector] [GameplayLoopRoutine] Gameplay loop started");
    rewardedVideo.SetWake(gameplayWake);
    interstitials.SetWake(gameplayWake);
    actionQueue.SetWake(gameplayWake);
    // A restart runs this routine again on the same director. Dropping the earlier subscription
    // first keeps one active at a time.
    counters.evChanged.Unsubscribe(countersWake);
    // The lambda holds a copy of the signal and not the director. It raises the signal for a
    // change of any counter, as queued actions can be held back by conditions on the game's state.
    countersWake = counters.evChanged.Subscribe([wake = gameplayWake](CounterID) { wake.Raise(); });
    const auto atRest = [this] { return rewardedVideo.IsAtRest() && interstitials.IsAtRest() && actionQueue.IsAtRest(); };
    for (;;) {
        rewardedVideo.Bump();
        interstitials.Bump();
        actionQueue.Bump();
        // Bumps that would all do nothing until something changes are skipped: the loop sleeps
        // until a change wakes it, and bumps in the frame it would have acted in. While one
        // waits for a time, or has a step to take, it is bumped every frame as before.
        if (atRest()) {
            // The condition is tested again after each wake-up. A change that gives none of the
            // three anything to do leaves the loop asleep.
            co_await Engine::WaitUntil(gameplayWake, [atRest] { return !atRest(); });
        } else {
            co_await Engine::NextFrame();
        }
    }
}

// Queues the mini-game for a jackpot played before and reports whether that jackpot is active
// right now. `SessionStart` uses the answer to decide whether to trigger the offers instead.
bool GameDirector::TryShowPlayedBeforeJackpot() {
    Jackpot::JackpotAspect* jackpot = jackpotController.PlayedBeforeActiveJackpotOrNull();
    if (jackpot == nullptr) return false;
    // The jackpot is found again when the action runs: its item may be gone by then.
    actionQueue.Enqueue(450, PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES, [this, type = jackpot->JackpotType()] {
        for (Jackpot::JackpotAspect* each : jackpotController.GetJackpots()) {
            if (each->JackpotType() == type && each->Active()) Jackpot::JackpotPopUps::ShowJackpotMiniGame(popUpFactory, jackpotController, each);
        }
    });
    return jackpot->Active();
}

// Chooses what the player sees first. With a piggy bank to collect, the profile form is queued,
// followed by a jackpot if there is one. During the tutorial, after a restart for a social log-in,
// or with nothing to collect, the jackpot comes first and the session-start offers are triggered
// if there is no active one.
void GameDirector::SessionStart() {
    const GameStartupParams& params = Game::StartupParams();
    const bool socialLogIn = params.Restarted && params.RestartReason == GameRestartReason::SocialNetworkLogIn;
    if (tutorial.Active() || socialLogIn || !piggyBank.CanCollect()) {
        if (!TryShowPlayedBeforeJackpot()) offers.Trigger(Features::OfferTrigger::SessionStart);
        return;
    }
    actionQueue.Enqueue(600, PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES, [this] {
        Profiles::View::ProfileForm::Show(popUpFactory, &player, profileManager.ActiveProfile());
    });
    // The result is not needed: on this path the offers are not triggered in either case.
    TryShowPlayedBeforeJackpot();
}

// Handlers ---------------------------------------------------------------------------------------------

void GameDirector::OnClientConfig(const std::shared_ptr<const Client::ClientConfig>& config) {
    // A null config leaves the previous one in force. Together with the default set in the
    // constructor this keeps `clientConfig` non-null, which `OnServerEvent` relies on.
    if (!config) return;
    clientConfig = config;
    Util::ActionTimeGuard::Init(static_cast<float>(config->requestTimeGuard));
}

void GameDirector::OnServerMessage(const google::protobuf::Message& message) {
    if (const auto* reply = dynamic_cast<const LoginReply*>(&message)) {
        // Copied, because the message belongs to the caller while the reply is read long after
        // this handler returns. Storing it is what ends the wait in `LogInRoutine`.
        logInReply = std::make_shared<LoginReply>(*reply);
    }
}

void GameDirector::OnServerEvent(const Server::IServerEvent& event) {
    if (const auto* error = std::get_if<Server::ServerEvent_ConnectionError>(&event)) {
        Engine::Log::InfoF("[GameDirector] [OnServerEvent] Connection error: {0}: {1}",
                           BrisenKovald::Network::ToString(error->code), error->message);
        // Worked out in double because `wakeUpTime` may hold the lowest float, which means no
        // recent wake-up. The difference is then about 3.4e38 and the pop-up is chosen. With a
        // wake-up at 100 s, an error at 103 s and an interval of 5 s, it is 3 and the game
        // restarts by itself.
        const double sinceWakeUp =
            static_cast<double>(Engine::Time::RealtimeSinceStartup()) - static_cast<double>(wakeUpTime);
        if (sinceWakeUp < clientConfig->justWokeUpInterval) {
            Engine::Log::Info("[GameDirector] [OnServerEvent] Automatic game restart due to lost connection");
            // Uses up the wake-up, so that one return to the game gives one automatic restart. If
            // the connection fails again, the player is asked.
            wakeUpTime = std::numeric_limits<float>::lowest();
            Game::Restart(GameRestartReason::Reconnect);
        } else {
            popUpFactory.ShowReconnectPopUp();
        }
    } else if (std::holds_alternative<Server::ServerEvent_InitialItemsProcessed>(event)) {
        didRecieveInitialItems = true;
    }
}

// Sorts the reported memory into named steps. The tests run upwards and the first match wins, so
// their order matters: 1800 is not below 1800 and falls into "2gb", together with values up to
// 2199.
const char* GameDirector::MemoryBucket(int systemMemoryMb) {
    if (systemMemoryMb < 1200) return "1gb";
    if (systemMemoryMb < 1800) return "1_5gb";
    if (systemMemoryMb < 2200) return "2gb";
    if (systemMemoryMb < 2800) return "2_5gb";
    if (systemMemoryMb < 3200) return "3gb";
    if (systemMemoryMb < 3800) return "3_5gb";
    // What is left for the last line is 3800 to 4199, so 4199 gives "4gb" and 4200 gives
    // "more4gb".
    if (systemMemoryMb > 4199) return "more4gb";
    return "4gb";
}

void GameDirector::OnLowMemory() {
    // Sent once in the director's life. `Reset` does not clear the flag, so a restart does not
    // allow a second event.
    if (lowMemoryErrorSent) return;
    lowMemoryErrorSent = true;
    events.GMAEvent("low_memory:graphic_scale_x" + std::to_string(bundleManager.GraphicsScale()) + ":memory_" +
                        MemoryBucket(Engine::SystemInfo::systemMemorySize()),
                    1);
}

// Starts the period in which `OnServerEvent` answers a lost connection with a restart instead of a
// pop-up.
void GameDirector::WakeUp() { wakeUpTime = Engine::Time::RealtimeSinceStartup(); }

// Developer console ----------------------------------------------------------------------------------

void GameDirector::SetCustomConnectionParams(const ConnectionParams& params) {
    connectionParams = params;
    // `ScheduleLogIn` prefers a token override to the user name, so an old override would keep
    // these parameters from being used for the log-in.
    loginTokenOverrideOrNull.reset();
    // The start-up clears the member and reads the stored value again, so without this the
    // parameters would be gone at the next restart.
    externalStorage.SetString(ConnectionParamsKey, params.ToJson());
}

void GameDirector::ClearCustomConnectionParams() {
    connectionParams.reset();
    loginTokenOverrideOrNull.reset();
    // Overwrites the stored parameters too; otherwise the next start-up would read them back in.
    externalStorage.SetString(ConnectionParamsKey, {});
}

// Kept in memory only. `Reset` leaves it alone, so it applies to the log-in after the next
// restart.
void GameDirector::SetTokenOverride(std::string token) { loginTokenOverrideOrNull = std::move(token); }

void GameDirector::SetReferrerId(const std::string& id) { externalStorage.SetString(ReferrerIdKey, id); }

std::string GameDirector::GetReferrerId() const { return externalStorage.GetString(ReferrerIdKey, {}); }

void GameDirector::DeleteAccount(std::function<void(bool)> onResult) {
    // Without a callback the request is not made at all, and the account stays.
    if (!onResult) return;
    if (!envOrNull || !envOrNull->UtilDeleteAccount) {
        onResult(false);
        return;
    }
    // The answer captures the callback and not the director, so it can arrive after the director
    // is gone. Any status other than "E_OK" is reported as a failure.
    envOrNull->UtilDeleteAccount->Perform(nullptr, [onResult](const std::string& status, const auto*, const std::string&) {
        onResult(status == "E_OK");
    });
}

// Called during a restart's teardown. It clears the answers that the start-up waits for; the
// connection parameters need no clearing here, as `ReadStoredConnectionParams` sets them afresh.
// Until the next environment arrives, `Env` throws.
void GameDirector::Reset() {
    envOrNull.reset();
    logInReply.reset();
    didRecieveInitialItems = false;
}

}  // namespace Varko::Core
