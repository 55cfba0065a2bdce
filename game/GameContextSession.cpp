/*
 * Covers the session part of the game context's life: it adds per-frame systems to the entity
 * world, registers modules, loads the first bundles, and starts or restarts the game. The status
 * field ties the steps together: `LoadData` and `PostGDPR` need Initializing, `PostGDPR` ends in
 * Initialized, and `Start` leads through Starting to Started once the director's start-up routine
 * has finished. A restart passes through Stopping, resets the controllers in place, loads scene 0
 * again and comes back to Initialized, so the same context object serves several sessions. Long
 * steps are coroutines that wait on flags or results set by callbacks.
 */
#include "game/GameContext.h"

#include <cmath>
#include <ctime>
#include <string>

#include "assets/bundles/BundleManager.h"
#include "assets/config/ConfigManager.h"
#include "assets/loading/LoadingTimeTracker.h"
#include "assets/localization/LocalizationManager.h"
#include "assets/text/TextFormatSystems.h"
#include "challenges/challenge/ChallengesImpl.h"
#include "challenges/competition/CompetitionManager.h"
#include "challenges/leaderboard/LeaderboardController.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ClientFlushSystem.h"
#include "core/client/ClientTickSystem.h"
#include "core/client/ServerClient.h"
#include "core/counters/Counters.h"
#include "core/diagnostics/ILogObserver.h"
#include "core/diagnostics/LogBuffer.h"
#include "core/failures/GameInitializationException.h"
#include "core/modules/TypeName.h"
#include "core/speedup/GameSpeedupController.h"
#include "core/timers/Timers.h"
#include "core/timers/Timestamps.h"
#include "core/views/stage/StageCameraSizeSystem.h"
#include "core/views/stage/StageCanvasSizeSystem.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ecs/World.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/AppEvents.h"
#include "game/Game.h"
#include "game/GameDirector.h"
#include "game/loading/LoadingMonitor.h"
#include "hud/navigation/NavigationManager.h"
#include "locations/model/FieldGiftManager.h"
#include "locations/model/LocationManager.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "platform/social/FacebookSdk.h"
#include "platform/social/SignInWithApple.h"
#include "popups/sorting/PopUpSortingSystem.h"
#include "progression/achievements/AchievementList.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "progression/profiles/ProfileManager.h"
#include "progression/tutorial/HintManager.h"
#include "widgets/users/UserInfoManager.h"
#include "widgets/users/UserWidgetFormatChangedHandlingSystem.h"
#include "widgets/users/UserWidgetUpdateSystem.h"
#include "services/ads/Interstitials.h"
#include "services/ads/Offerwall.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Events.h"
#include "services/audio/AudioController.h"
#include "services/invites/InviteManager.h"
#include "services/payments/IPurchaseManager.h"
#include "services/publisher/AttributionTracker.h"
#include "services/push/NotificationsHandler.h"
#include "services/rateapp/RateAppController.h"
#include "services/social/GoogleGamesManager.h"
#include "shop/catalog/ShopController.h"
#include "shop/contracts/ContractOfferController.h"
#include "shop/offers/ContextualOffersController.h"
#include "shop/offers/OfferController.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/machine/BanditManager.h"
#include "slot/vip/PremiumMode.h"

namespace Varko::Core {

namespace Bundles = Framework::Bundles;

void GameContext::AddSystems() {
    Engine::World* world = Engine::World::DefaultOrNull();
    // Without a world the method leaves before the id subscription below as well, so nothing is
    // half set up.
    if (world == nullptr) {
        Engine::Log::Warning("[GameContext] [Init] No entity world: the per-frame systems are not added");
        return;
    }
    // The user widgets' system compares the own id only when the directory says it may have
    // moved (this context's directory too, when the world outlives an earlier context); it is
    // found through the world's id, as the directory may outlive the world.
    if (userInfoManager) {
        userInfoManager->MyIdChanged().Subscribe([worldId = world->GetId()] {
            Engine::World* owner = Engine::World::FindOrNull(worldId);
            auto* system = owner != nullptr
                               ? owner->GetSystemOrNull<Framework::Users::UserWidgetFormatChangedHandlingSystem>()
                               : nullptr;
            if (system != nullptr) system->OwnIdMayHaveChanged();
        });
    }
    // A world outlives a context only in tests that start the process state again.
    if (world->GetSystemOrNull<Client::ClientTickSystem>() != nullptr) return;
    // Initialization group: the server link runs first thing in a frame; presentation group: the
    // frame's commands leave last. The context outlives the world's use of it (the executable
    // ends the world after the context's last frame); the accessors look it up each time.
    world->AddSystem<Client::ClientTickSystem>([] {
        GameContext* context = Game::ContextOrNull();
        return context ? context->ClientOrNull() : nullptr;
    });
    world->AddSystem<Client::ClientFlushSystem>([] {
        GameContext* context = Game::ContextOrNull();
        return context ? context->ClientOrNull() : nullptr;
    });
    // These systems get references to this context's own managers, unlike the systems around them,
    // which look the context up on each call.
    Framework::TextFormatSystems::AddTo(*world, *localizationManager, *timers, *timestamps,
                                        [this](Framework::ChannelId id) { return ChannelOrNull(id); });
    // The user widgets: their subscriptions after a format change, then their repaints after the
    // mailbox has tagged the widgets of the records updated this frame.
    world->AddSystem<Framework::Users::UserWidgetFormatChangedHandlingSystem>([]() -> std::int64_t {
        // An id of 0 stands for no known user here: it is the answer while there is no context or
        // no user directory.
        GameContext* context = Game::ContextOrNull();
        return context != nullptr && context->userInfoManager ? context->userInfoManager->MyId() : 0;
    });
    world->AddSystem<Framework::Users::UserWidgetUpdateSystem>(Framework::Users::UserWidgetUpdateSystem::Sources{
        [] {
            GameContext* context = Game::ContextOrNull();
            return context != nullptr ? context->userInfoManager.get() : nullptr;
        },
        [] {
            GameContext* context = Game::ContextOrNull();
            return context != nullptr && context->premiumMode && context->premiumMode->IsEnabled();
        },
        []() -> const Framework::Localization::LocalizationManager* {
            GameContext* context = Game::ContextOrNull();
            return context != nullptr ? context->localizationManager.get() : nullptr;
        }});
    world->AddSystem<PopUpSortingSystem>();
    world->AddSystem<Framework::StageCanvasSizeSystem>();
    world->AddSystem<Framework::StageCameraSizeSystem>();
}

// Copies the module's declared type and instance pairs into the lookup map and, in parallel, the
// types into a list that keeps the order of registration. A bad entry throws in the middle of the
// loop, and the entries before it stay registered. With three pairs of which the second is null,
// the first is kept and the third is never looked at.
void GameContext::RegisterModules(Framework::IModule& module) {
    for (const auto& [type, instance] : module.ModuleDecl()) {
        if (type == std::type_index(typeid(Framework::IModule))) {
            throw std::invalid_argument("Module type cannot be IModule itself");
        }
        if (instance == nullptr) {
            throw std::invalid_argument(Engine::Format("{0} cannot be assigned from {1}", Framework::TypeName(type), "null"));
        }
        // A type can be registered once per context. The check comes before both containers are
        // touched, so the map and the order list keep the same set of types.
        if (modules.contains(type)) {
            throw std::logic_error("Module " + Framework::TypeName(type) + " already registered");
        }
        modules.emplace(type, instance);
        moduleOrder.push_back(type);
    }
}

// Loads the manifest, then the base bundle, then the static localisation data, each step starting
// when the one before has succeeded. A failed load ends the task with GameInitializationException,
// carrying the bundle manager's own description. One shared result object serves both loads, which
// works because the first is awaited and checked before the second overwrites it.
Engine::Task<void> GameContext::LoadData() {
    CheckStatus(GameContextStatus::Initializing);
    LoadingMonitor().SetStep(LoadingStep::ProgressStart);
    Bundles::BundleManager& bundles = BundleManager();

    // NOTE: the callbacks are named locals, never temporaries inside the co_await expression,
    // whose lifetime some compilers end too early.
    auto result = std::make_shared<Bundles::BundleManagerResult>();
    const std::function<void(std::function<void()>)> loadManifest = [&bundles, result](std::function<void()> done) {
        bundles.LoadManifest([result, done](const Bundles::BundleManagerResult& r) {
            *result = r;
            // Must come after the copy: it lets the waiting coroutine go on, and that reads the
            // result at once.
            done();
        });
    };
    Engine::Task<void> manifest = Game::WaitForCallback(loadManifest);
    co_await manifest;
    if (!result->Success()) throw GameInitializationException("couldn't load manifest\n" + result->ToDebugString());

    LoadingMonitor().SetStep(LoadingStep::Manifest);
    const std::function<void(std::function<void()>)> loadBase = [&bundles, result](std::function<void()> done) {
        bundles.LoadBaseBundle([result, done](const Bundles::BundleManagerResult& r) {
            *result = r;
            done();
        });
    };
    Engine::Task<void> base = Game::WaitForCallback(loadBase);
    co_await base;
    if (!result->Success()) throw GameInitializationException("couldn't load base bundle\n" + result->ToDebugString());

    LoadingMonitor().SetStep(LoadingStep::BaseBundle);
    LocalizationManager().LoadStaticData();
}

void GameContext::PostGDPR(KVOL::Notifications::NotificationsHandler& notifications, KVOL::AttributionTracker& attribution,
                           KVOL::DeeplinkHandler& links, Util::LoadingTimeTracker& loadingTracker) {
    CheckStatus(GameContextStatus::Initializing);
    // The addresses of the arguments are kept, not copies, so the four services have to outlive
    // this context's use of them. `StartRoutine` hands them on to the director at every start,
    // including those after a restart.
    notificationsHandler = &notifications;
    attributionTracker = &attribution;
    deepLinks = &links;
    tracker = &loadingTracker;

    // The analytics pipeline becomes the fourth log observer and first sees the buffered log,
    // oldest entry first; the buffer itself is left as it is.
    eventsLogSubscription = Framework::ILogObserver::Register(*events);
    const auto& items = logBuffer->Items();
    // The buffer holds its newest entry first, so the reverse walk replays it in the order of
    // logging. A missing stack trace is passed on as an empty string.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        events->OnLogMessage(it->Message, it->StackTraceOrNull.value_or(std::string()), it->LogType);
    }
    NavigationManager().PostInit();
    HintManager().Init(Client());

    Engine::GameObject* appEvents = Engine::GameObject::Create("AppEvents");
    appEvents->SetHideFlags(Engine::HideFlags::DontSave);
    appEvents->AddComponent<AppEvents>();
    // The object has to survive the load of scene 0 in `RestartRoutine`: a restart returns to
    // Initialized, not Initializing, so this method does not run again to make a new one.
    Engine::Object::DontDestroyOnLoad(appEvents);

    status = GameContextStatus::Initialized;
    LoadingMonitor().SetStep(LoadingStep::Initialized);
}

void GameContext::Start() {
    CheckStatus(GameContextStatus::Initialized);
    // In another scene the call does nothing and the status stays Initialized, so a later `Start`
    // or `Restart` can still begin the session.
    if (Engine::SceneManager::ActiveSceneBuildIndex() != 0) return;
    status = GameContextStatus::Starting;
    Game::StartRoutine(StartRoutine());
}

Engine::Routine GameContext::StartRoutine() {
    Engine::Log::Info("[GameContext] [InitFacebookRoutine]");
    Platform::FacebookSdk& facebook = Platform::FacebookSdk::Instance();
    if (!facebook.IsInitialized()) {
        // Cleared before `Init`, not after it: a callback that runs inside the call would
        // otherwise have its answer wiped out, and the wait would never end.
        facebookInitialized = false;
        facebook.Init([this] { facebookInitialized = true; });
        co_await Engine::WaitUntil([this] { return facebookInitialized; });
    }
    facebook.ActivateApp();

    Engine::Log::Info("[GameContext] [InitGoogleGamesRoutine]");
    GoogleGames::GoogleGamesManager& games = GoogleGamesManager();
    if (games.IsLoginSupported()) {
        games.Activate();
        // NOTE: lambdas made inside a routine capture only plain pointers (see GameDirector).
        googleGamesReported = false;
        // The sign-in status itself is ignored. A player who declines or fails to sign in goes on
        // with the start-up just like one who succeeds.
        games.GoogleGamesLogin().Authenticate([this](Platform::SignInStatus) { googleGamesReported = true; });
        co_await Engine::WaitUntil([this] { return googleGamesReported; });
    }

    LoadingMonitor().SetStep(LoadingStep::Facebook);
    // Started is reached when this routine returns. Outcomes that park it behind a pop-up leave
    // the status at Starting, from which `Restart` takes the full teardown.
    co_await Director().StartupRoutine(NotificationsHandler(), AttributionTracker(), DeepLinks(), Tracker());

    status = GameContextStatus::Started;
    LoadingMonitor().SetStep(LoadingStep::Complete);
}

void GameContext::Restart(ResetHook resetHook) {
    // On this short path the reset hook is dropped without being called.
    if (status == GameContextStatus::Initialized) {
        // Initialised but not started: nothing to tear down.
        Start();
        return;
    }
    Game::StartIsolatedRoutine(RestartRoutine(std::move(resetHook)));
}

Engine::Routine GameContext::RestartRoutine(ResetHook resetHook) {
    // The weak pointer lives in the coroutine's frame, so it can be read even after the context is
    // gone. It is tested after each co_await below, before any member is used again.
    std::weak_ptr<bool> self = alive;
    // A second restart waits while the first one tears down.
    while (status == GameContextStatus::Stopping) {
        co_await Engine::NextFrame();
        if (self.expired()) co_return;
    }
    // Nothing suspends between the loop's last test and this line, so of several waiting restarts
    // one gets through and the others see Stopping and keep waiting.
    status = GameContextStatus::Stopping;
    co_await Engine::EndOfFrame();
    if (self.expired()) co_return;
    Engine::Log::Info("[GameContext] [Restart] tearing down");

    // From here to the wait for the scene there is no co_await, so no frame runs while some
    // controllers are reset and others are not. Keep it that way when adding a reset.
    Client().DisconnectNow();
    GameSpeedupController().Reset();
    CompetitionManager().Reset();
    MiniTournament().Reset();
    Challenges().Reset();
    // Clears the old log-in reply and the initial-items flag. Left in place, they would let the
    // next start-up's waits pass at once on the previous session's answers.
    Director().Reset();
    Shop().Reset();
    purchaseManager->Reset();
    ProfileManager().Reset();
    Platform::SignInWithApple::Instance().Reset();
    Audio().StopAll();
    Offerwall().Reset();
    RewardedVideo().Reset();
    Interstitials().Reset();
    ContextualOffers().Reset();
    ContractOffers().Reset();
    offers->Reset();
    NavigationManager().Reset();
    FieldGiftManager().Reset();
    Bandit().ResetBets();
    PremiumMode().Reset();
    JackpotController().Reset();
    Shuffle().Reset();
    LocationManager().Reset();
    Timestamps().Reset();
    Timers().Reset();
    ConfigManager().Reset();
    LoadingMonitor().Reset();
    RateApp().Reset();
    NotificationsHandler().Reset();
    AttributionTracker().Deinit();
    InviteManager().Reset();
    Leaderboard().Reset();
    DailyQuest().Reset();
    DailyBonus().Reset();
    VarkoBox().Reset();
    UserInfoManager().Clear();
    LocalizationManager().Reset();
    BundleManager().Reset();
    // Placed after the controllers' resets, so that an action one of them might queue on the way
    // down is dropped too.
    ActionQueue().Clear();
    // A toast that was queued is gone with the queue: the next level reached may show one.
    AchievementList().OnActionQueueCleared();
    // The caller's own step, which may be empty. It runs on the cleared state, while the old scene
    // is still loaded.
    if (resetHook) resetHook();
    GoogleGamesManager().Reset();

    const Engine::Task<void> sceneLoad = Engine::SceneManager::LoadSceneAsync(0);
    // The load must be complete before `Start` below, which tests for scene 0 and would otherwise
    // return without starting anything.
    co_await Engine::WaitForTask(sceneLoad);
    if (self.expired()) co_return;

    Counters& c = GetCounters();
    // Zeroed after the scene load, so that whatever changed these counts during the teardown or
    // the load is overwritten before the new session begins.
    c.SetValue(CounterID::NumNavigationTasks, 0);
    c.SetValue(CounterID::NumImportantAnimations, 0);
    c.SetValue(CounterID::NumActiveMinigames, 0);
    c.SetValue(CounterID::NumPendingMinigames, 0);
    c.SetValue(CounterID::NumVipOfferFromMinigames, 0);
    c.SetValue(CounterID::NumVipOfferFromAutorepair, 0);

    // `Start` accepts no other status. A second restart that has been waiting then finds Starting
    // on its next frame, leaves its loop and tears the new session down in turn.
    status = GameContextStatus::Initialized;
    Start();
}

}  // namespace Varko::Core
