/*
 * Builds one context object that owns the managers of the running game and connects them. `Init`
 * fills the owning pointers in numbered rows, and a row takes by reference what earlier rows made,
 * so the row order is also the dependency order. Where a manager needs something made later, it
 * gets a function that looks it up at call time, or a setter called once the table is complete.
 * Several static link records are pointed at these managers during `Init`, and the destructor
 * clears them before the managers themselves go. The status field guards the entry into `Init`.
 */
#include "game/GameContext.h"

#include <cmath>
#include <ctime>
#include <string>

#include "assets/bundles/BundleManager.h"
#include "assets/config/ConfigManager.h"
#include "assets/loading/LoadingTimeTracker.h"
#include "assets/localization/LocalizationManager.h"
#include "challenges/challenge/ChallengesImpl.h"
#include "challenges/challenge/views/ChallengePopUps.h"
#include "challenges/competition/CompetitionManager.h"
#include "challenges/leaderboard/LeaderboardController.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "challenges/personalevents/PersonalEventsManager.h"
#include "challenges/tournament/TournamentController.h"
#include "cheats/console/CheatBanditView.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/PeerInfo.h"
#include "core/counters/Counters.h"
#include "core/diagnostics/LogBuffer.h"
#include "core/diagnostics/LogStats.h"
#include "core/failures/GamePanicException.h"
#include "core/features/IBonusHolder.h"
#include "core/features/IChallengeNavigation.h"
#include "core/features/IChallenges.h"
#include "core/features/ICollectingNavigation.h"
#include "core/features/IHints.h"
#include "core/features/ILocationDefenceRewards.h"
#include "core/features/IMenuFeatures.h"
#include "core/features/IMinigameNavigation.h"
#include "core/features/IPersonalEvents.h"
#include "core/features/IPiggyBank.h"
#include "core/features/IPlayerData.h"
#include "core/features/IPlayerEnergy.h"
#include "core/features/IPremiumMode.h"
#include "core/features/IPromoController.h"
#include "core/features/IRandomAttackTarget.h"
#include "core/features/IShop.h"
#include "core/features/IVarkoBoxController.h"
#include "core/modules/ActorRegister.h"
#include "core/speedup/GameSpeedupController.h"
#include "core/timers/Timers.h"
#include "core/timers/Timestamps.h"
#include "core/views/focus/FocusManager.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/stage/StageUtil.h"
#include "engine/Application.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/SystemInfo.h"
#include "engine/routines/Routine.h"
#include "engine/storage/StoredSettings.h"
#include "game/FeatureAdapters.h"
#include "game/Game.h"
#include "game/GameDirector.h"
#include "game/GameOptions.h"
#include "game/OfferWindows.h"
#include "game/config.pb.h"
#include "game/contexts/AdsContext.h"
#include "game/contexts/AttackScreenContext.h"
#include "game/contexts/BanditContext.h"
#include "game/contexts/BonusContext.h"
#include "game/contexts/BuildScreenContext.h"
#include "game/contexts/ChallengesContext.h"
#include "game/contexts/CheatConsoleContext.h"
#include "game/contexts/FastRepairContext.h"
#include "game/contexts/HudContext.h"
#include "game/contexts/JackpotContext.h"
#include "game/contexts/LeaderboardContext.h"
#include "game/contexts/LocationRewardContext.h"
#include "game/contexts/LocationsContext.h"
#include "game/contexts/MapContext.h"
#include "game/contexts/MenuContext.h"
#include "game/contexts/MinigameResultContext.h"
#include "game/contexts/MinigamesContext.h"
#include "game/contexts/NavigationContext.h"
#include "game/contexts/OfferContext.h"
#include "game/contexts/PersonalEventContext.h"
#include "game/contexts/ProgressionContext.h"
#include "game/contexts/ShopContext.h"
#include "game/contexts/VipContext.h"
#include "game/loading/LoadingMonitor.h"
#include "hud/navigation/NavigationManager.h"
#include "locations/attack/ActionAttack.h"
#include "locations/build/BuildPopUps.h"
#include "locations/build/LocationBuildNew.h"
#include "locations/model/FieldGiftManager.h"
#include "locations/model/FieldItemCards.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/IShieldTools.h"
#include "locations/model/LocationManager.h"
#include "locations/model/LocationPopUps.h"
#include "locations/model/LocationShieldList.h"
#include "locations/raid/ActionRaid.h"
#include "minigames/cardswheel/CardsWheelActor.h"
#include "minigames/collecting/CollectingController.h"
#include "minigames/parrot/ParrotController.h"
#include "minigames/pyramid/PyramidController.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "platform/haptics/Haptics.h"
#include "platform/social/FacebookSdk.h"
#include "platform/userreports/UserReporting.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/achievements/AchievementList.h"
#include "progression/achievements/view/AchievementPopUps.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "progression/journal/JournalList.h"
#include "progression/journal/view/JournalPopUps.h"
#include "progression/level/LevelData.h"
#include "progression/news/NewsCache.h"
#include "progression/player/PlayerData.h"
#include "progression/profiles/ProfileManager.h"
#include "progression/questionnaire/QuestionnaireController.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "widgets/users/UserInfoManager.h"
#include "services/ads/AdvRewardActors.h"
#include "services/ads/Interstitials.h"
#include "services/ads/Offerwall.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Events.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioEvent.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/friends/FacebookFriends.h"
#include "services/friends/FacebookSdkGraph.h"
#include "services/friends/IUserInfoDirectory.h"
#include "services/images/ExternalImagesManager.h"
#include "services/invites/InviteManager.h"
#include "services/logon/LogonHandler.h"
#include "services/payments/PurchaseManager.h"
#include "services/payments/SdkRevenueAnalytics.h"
#include "services/publisher/AttributionTracker.h"
#include "services/push/NotificationsHandler.h"
#include "services/rateapp/RateAppButton.h"
#include "services/rateapp/RateAppController.h"
#include "services/screentime/ScreenTimeManager.h"
#include "services/settings/GameSettings.h"
#include "services/settings/SettingsWindowLinks.h"
#include "services/social/GoogleGamesManager.h"
#include "services/storage/PlayerPrefsStorage.h"
#include "services/userreports/UserReporter.h"
#include "services/vibration/VibrationController.h"
#include "shop/cascade/CascadeOfferController.h"
#include "shop/catalog/ShopController.h"
#include "shop/contracts/ContractOfferController.h"
#include "shop/offers/ContextualOffersController.h"
#include "shop/offers/ConversionOfferController.h"
#include "shop/offers/OfferController.h"
#include "shop/piggybank/PiggyBankActor.h"
#include "shop/promo/PromoController.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonusslots/BonusSlotLinks.h"
#include "slot/effects/EffectLinks.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/machine/BanditManager.h"
#include "slot/vip/PremiumMode.h"
#include "widgets/avatars/IAvatarImages.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Core {

namespace Bundles = Framework::Bundles;

// Gives the text that `CheckStatus` puts in its panic message. The switch has no default branch; a
// value outside the listed enumerators falls through to "Unknown", so the function returns a valid
// string for it too.
const char* ToString(GameContextStatus status) {
    switch (status) {
        case GameContextStatus::None: return "None";
        case GameContextStatus::Initializing: return "Initializing";
        case GameContextStatus::Initialized: return "Initialized";
        case GameContextStatus::Starting: return "Starting";
        case GameContextStatus::Started: return "Started";
        case GameContextStatus::Stopping: return "Stopping";
    }
    return "Unknown";
}

namespace {

// Collects what the bundle manager needs to know of the device. Paths and memory sizes are read
// once, here. Pixel scale and reachability are handed over as functions instead, because the
// screen and the network can change after this call; their values are those of the moment of
// asking.
Bundles::BundlePlatform MakeBundlePlatform(const GameOptions& options) {
    Bundles::BundlePlatform platform;
    platform.streamingAssetsPath = options.streamingAssetsPath.string();
    // Bundles get a subdirectory of their own under the temporary cache path, so they do not mix
    // with other files kept there.
    platform.cachePath = std::filesystem::path(Engine::Application::TemporaryCachePath()) / "bundles";
    platform.systemMemoryMb = Engine::SystemInfo::systemMemorySize();
    platform.graphicsMemoryMb = Engine::SystemInfo::graphicsMemorySize();
    platform.pixelScale = [] {
        try {
            return Framework::StageUtil::ComputePixelScale();
        } catch (const GamePanicException&) {
            // Zero stands for "no usable scale" and keeps the panic from leaving the function. The
            // handler names `GamePanicException`, so an exception of another type still reaches
            // the caller.
            return 0.0F;  // an unusable screen (logged by the stage) gets the fallback art
        }
    };
    platform.reachability = [] { return Engine::SystemInfo::internetReachability(); };
    return platform;
}

}  // namespace

// Makes the context known to the behaviours and creates the actor register, but builds none of the
// table's managers: those pointers stay null until `Init` has run its rows. Code that runs between
// the two must not dereference them.
GameContext::GameContext(const GameOptions& options)
    : options(options), actors(std::make_unique<Framework::ActorRegister>()) {
    Framework::GameBehaviour::SetContext(this);
    RegisterContexts();
}

// Undoes the global links first, then lets the modules exit, and leaves the managers to member
// destruction after the body. Each static link is cleared on condition that it still points at
// this context's own object, so a context that has meanwhile installed its links keeps them. If
// `Init` never ran, both sides of such a comparison can be null and equal, and the reset then runs
// as well.
GameContext::~GameContext() {
    *alive = false;
    if (Framework::GameBehaviour::ContextOrNull() == this) Framework::GameBehaviour::SetContext(nullptr);
    // Zero means that no log subscription was made, so there is nothing to cancel.
    if (eventsLogSubscription != 0) Engine::Log::MessageReceived().Unsubscribe(eventsLogSubscription);
    if (GameLinks::popUpFactory == popUpFactory.get()) GameLinks::Reset();
    if (RateApp::RateAppButton::ControllerOrNull() == rateApp.get()) RateApp::RateAppButton::SetController(nullptr);
    // The bandit pointer serves as the mark of ownership for both records, since `InitSlotRows`
    // fills them together. The effect record holds a function that captures this context, so it
    // has to go along with the slot record.
    if (Bandit::BonusSlotLinks::Current().bandit == bandit.get()) {
        Bandit::BonusSlotLinks::Current() = {};
        FX::EffectLinks::Current() = {};
    }
    if (Settings::SettingsWindowLinks::Current().settings == gameSettings.get()) {
        Settings::SettingsWindowLinks::Current() = Settings::SettingsWindowLinks{};
    }
    // The report record holds functions that read this context's log buffer and headers. Left in
    // place, they would be called on a destroyed object.
    if (Util::UserReporterLinks::Current().configManager == configManager.get()) {
        Util::UserReporterLinks::Current() = Util::UserReporterLinks{};
    }
    // Modules exit in the reverse of the order in which `WireAfterTable` initialised them, so a
    // module leaves before the ones initialised ahead of it. The managers still exist at this
    // point, because members are destroyed after the destructor's body. A type listed in the order
    // but absent from the map is skipped.
    for (auto it = moduleOrder.rbegin(); it != moduleOrder.rend(); ++it) {
        if (auto found = modules.find(*it); found != modules.end()) found->second->ModuleExit();
    }
    // Managers go in the reverse of their construction order (the unique_ptr members are
    // declared in that order), the director first.
}

// Turns a call made in the wrong phase into a panic that names both states. For example, `Init`
// called while the status is `Initializing` throws "context status is Initializing, expected
// None".
void GameContext::CheckStatus(GameContextStatus expected) const {
    if (status != expected) {
        throw GamePanicException(Engine::Format("context status is {0}, expected {1}", ToString(status), ToString(expected)));
    }
}

// Runs once per context. The status moves to `Initializing` before the first row, so if a
// constructor throws, the status stays there and a second `Init` on the same half-filled object is
// refused. `stats` and `buffer` are kept as plain pointers; the caller owns them and must keep
// them alive as long as the context may use them.
void GameContext::Init(Core::LogStats& stats, Core::LogBuffer& buffer, RowObserver rowObserver) {
    CheckStatus(GameContextStatus::None);
    logStats = &stats;
    logBuffer = &buffer;
    status = GameContextStatus::Initializing;
    // Wraps the observer so that the rows can report without testing for an empty one. A row
    // reports after its field is filled: when the observer sees (3, "client"), the server client
    // exists and row 4 has not begun. The wrapper captures by reference, which is fine as it is
    // used within `Init` alone.
    const RowObserver row = [&](int number, std::string_view field) {
        if (rowObserver) rowObserver(number, field);
    };

    // The construction table. Managers register their handlers with the server client in their
    // constructors, so this order is the order of every handler list. "slot" rows are managers
    // the client does not have yet; each is filled here, in place.
    InitCoreRows(row);
    // The groups continue one numbering: core 1–12, services 13–20, world 21–27, shop 28–33, slot
    // 34–42, media 43–47, offers 48–54, progression 55–66, challenges 67–76. They cannot be
    // swapped freely, because a group dereferences pointers filled by earlier ones. The shuffle
    // controller in row 25, for instance, takes `*hintManager` from row 15; run earlier, it would
    // dereference null.
    InitServiceRows(row);
    InitWorldRows(row);
    InitShopRows(row);
    InitSlotRows(row);
    InitMediaRows(row);
    InitOfferRows(row);
    InitProgressionRows(row);
    InitChallengeRows(row);

    // These three steps need the finished table. The links copy raw pointers out of the owning
    // members, `director` from row 76 among them; taken earlier, the copy would be null and would
    // stay null after the member was filled.
    LinkSettingsAndReports();
    WireAfterTable();
    AddReportHeaderSources();
}

// Fills two static records so that the settings window and the report form need no reference to
// the context. The records own nothing: they hold plain pointers and functions around them, valid
// until the destructor resets both.
void GameContext::LinkSettingsAndReports() {
    // What the settings window and the user reports reach of the context.
    {
        auto& links = Settings::SettingsWindowLinks::Current();
        links.settings = gameSettings.get();
        links.localization = localizationManager.get();
        links.logonHandler = logonHandler.get();
        // Asks the director anew on each call, so an environment that appears or is replaced later
        // is seen. The result can be null, and being a plain pointer it does not keep the
        // environment alive; use it at once and do not store it.
        links.environment = [d = director.get()]() -> const Services::MobileEnvironmentApi* { return d->EnvOrNull().get(); };
        links.googleGamesLoginSupported = [g = googleGamesManager.get()] { return g->IsLoginSupported(); };
        // The player's own id from the user directory (a direct connection's environment has none).
        links.myUserId = [this]() -> std::int64_t { return userInfoManager ? userInfoManager->MyId() : 0; };
        links.deleteAccount = [d = director.get()](std::function<void(bool)> onResult) { d->DeleteAccount(std::move(onResult)); };
        links.restartForLanguageSwitch = [] { Game::Restart(GameRestartReason::LanguageSwitch); };
        // The returned task is dropped on purpose: the window starts the login and does not wait
        // for it or learn its outcome through this link.
        links.socialLogin = [profiles = profileManager.get()](Services::LogonMode mode) { (void)profiles->SocialLoginAsync(mode); };

        auto& reports = Util::UserReporterLinks::Current();
        reports.configManager = configManager.get();
        reports.bundles = bundleManager.get();
        // Copies the entries into a vector, so a report works on a snapshot while the log buffer
        // goes on taking and dropping lines.
        reports.logItems = [this] {
            const auto& items = LogBuffer().Items();
            return std::vector<Core::LogBufferItem>(items.begin(), items.end());
        };
        // Names and values of headers are optional. A missing one becomes an empty string, so the
        // header keeps its line in the report instead of being dropped.
        reports.reportHeaders = [this] {
            std::vector<std::pair<std::string, std::string>> lines;
            for (auto& [name, value] : GameReportHeaders().ToVector()) lines.emplace_back(name.value_or(""), value.value_or(""));
            return lines;
        };
        // Copies the function set on the window's record above, so both records answer with the
        // same environment. It has to follow that assignment; placed before it, it would copy
        // whatever the record held until then.
        reports.environment = links.environment;
        reports.service = &Platform::UserReporting::Instance();
    }
}

// Makes the connections that constructors could not take. The shop (row 28) and the cascade offers
// (row 54) refer to each other: the offers take the shop in their constructor, so the shop gets
// the offers here through a setter. Most of the adapters and `Init` calls below dereference
// managers from several groups, so this must follow the last row.
void GameContext::WireAfterTable() {
    // Wiring.
    shop->SetCascadeOffers(cascadeOffers.get());
    profileManager->SetPopupFactory(popUpFactory.get());
    // The next four objects present concrete controllers through narrower feature interfaces. They
    // refer to their controllers, which must therefore exist already and outlive them.
    pyramidBonuses = MakePyramidBonuses(*pyramid);
    prizeWheel = MakeMenuPrizeWheel(*varkoWheelController);
    menuWindows = MakeMenuWindows(*popUpFactory);
    attackTarget = MakeAttackRandomTarget(*actionAttack);
    // Merges two kinds of server event, a connection error and a disconnect, into one
    // `connectionLost` signal; other kinds pass without effect. As it is registered after the
    // table, it stands behind the handlers that managers registered in their constructors, so
    // those have seen the event by the time the signal fires.
    client->RegisterEventHandler([this](const BrisenKovald::Server::IServerEvent& event) {
        if (std::holds_alternative<BrisenKovald::Server::ServerEvent_ConnectionError>(event) ||
            std::holds_alternative<BrisenKovald::Server::ServerEvent_Disconnected>(event)) {
            connectionLost.Invoke();
        }
    });
    // Completes the navigation manager in a second step. It was built in row 20 because many
    // managers need it, while it needs some made much later, such as the tournament of row 48 and
    // the competitions of row 71.
    navigationManager->Init(*counters, *bundleManager, *configManager, *locationManager, *popUpFactory, *actionAttack,
                            *actionRaid, *tournament, *competitionManager, *avatarUsers, *bandit);
    RegisterModules(*actors);
    RegisterModules(*challenges);
    // Starts once both registrations above are done, so a module being initialised can count on
    // the others being registered. `at` throws `std::out_of_range` when a listed type has no
    // module, unlike the destructor, which passes over it.
    for (const auto& type : moduleOrder) modules.at(type)->ModuleInit(*this);

    AddSystems();
}

// Registers functions, not finished lines: the headers are produced when a source is called and so
// show the state at the time of the report. The order of registration is player, bundles,
// counters. The captured pointers are owned by the context, so the sources must not be called
// after it is gone.
void GameContext::AddReportHeaderSources() {
    // Report-header sources: player, bundle manager, counters.
    reportHeaderSources.emplace_back([p = player.get()] { return p->GameReportHeaders().ToVector(); });
    // The bundle manager returns plain key and value pairs, so this source converts them one by
    // one into the header type that the other two sources deliver directly.
    reportHeaderSources.emplace_back([bundles = bundleManager.get()] {
        std::vector<GameReportHeader> lines;
        for (auto& [key, value] : bundles->GameReportHeaders()) lines.emplace_back(key, value);
        return lines;
    });
    reportHeaderSources.emplace_back([c = counters.get()] { return c->GameReportHeaders().ToVector(); });
}

// Builds the base that the later groups stand on: counters, storage, server client, bundles and
// configuration. The client comes as early as row 3 because the peer info, analytics events and
// timestamps are built from it, the last two from its time context.
void GameContext::InitCoreRows(const RowObserver& row) {
    counters = std::make_unique<Counters>();
    row(1, "counters");
    externalStorage = std::make_unique<Services::PlayerPrefsStorage>();
    row(2, "externalStorage");
    // A clock supplied in the options wins; without one the real clock is used. This lets a run be
    // driven by a clock of the caller's choosing without a change to the client.
    std::shared_ptr<const Engine::IClock> clock = options.clock;
    if (!clock) clock = std::make_shared<Engine::RealClock>();
    client = std::make_unique<Client::ServerClient>(options.session, clock);
    row(3, "client");
    peerInfo = std::make_unique<Core::PeerInfo>(*client);  // M
    row(4, "peerInfo");
    events = std::make_unique<Analytics::Events>(client->TimeContext());
    row(5, "events");
    {
        // The bundle manager reaches storage and analytics through functions, so it depends on
        // neither type. The functions capture copies of raw pointers, not the local variables by
        // reference, since they go on being called after this block has ended.
        Bundles::BundleServices services;
        Services::ExternalStorage* storage = externalStorage.get();
        Analytics::Events* analytics = events.get();
        services.getStoredString = [storage](const std::string& key) { return storage->GetString(key, {}); };
        services.sendDesignEvent = [analytics](const std::string& id, float value) { analytics->GMAEvent(id, value); };
        services.sendInfoErrorEvent = [analytics](const std::string& message) {
            analytics->GMAError(message, Analytics::GMAErrorSeverity::info);
        };
        bundleManager = std::make_unique<Bundles::BundleManager>(services, Game::BundleConfig(), MakeBundlePlatform(options));
        Bundles::BundleManager* bundles = bundleManager.get();
        // Registered right after the bundle manager is made and before the config manager of the
        // next row, so on a new client config the bundle settings are applied ahead of what the
        // config manager does with it.
        client->RegisterClientConfigHandler(  // C
            [bundles](const std::shared_ptr<const Client::ClientConfig>& config) { bundles->HandleClientConfig(config->bundles); });
    }
    row(6, "bundleManager");
    configManager = std::make_unique<Core::ConfigManager>(*bundleManager, *client);  // C
    row(7, "configManager");
    localizationManager = std::make_unique<Framework::Localization::LocalizationManager>(
        *bundleManager, Engine::StoredSettings::Shared(), Framework::Localization::SystemLanguage::English);
    row(8, "localizationManager");
    externalImagesManager = std::make_unique<Services::ExternalImagesManager>(*configManager);
    row(9, "externalImagesManager");
    timers = std::make_unique<Core::Timers>();
    row(10, "timers");
    timestamps = std::make_unique<Core::Timestamps>(client->TimeContext());
    row(11, "timestamps");
    actionQueue = std::make_unique<Core::ActionQueue>(*counters);
    row(12, "actionQueue");
}

void GameContext::InitServiceRows(const RowObserver& row) {
    googleGamesManager = std::make_unique<GoogleGames::GoogleGamesManager>(*externalStorage);
    row(13, "googleGamesManager");
    logonHandler = std::make_unique<Services::LogonHandler>(*externalStorage, *googleGamesManager);
    row(14, "logonHandler");
    hintManager = std::make_unique<Tutorial::HintManager>();  // its actor is registered by PostGDPR
    row(15, "hintManager");
    popUpFactory = std::make_unique<Core::PopUpFactory>(*bundleManager, *configManager, *actionQueue, *counters);
    // Published as soon as the factory exists, so that windows can reach these operations without
    // knowing the context. The destructor compares this pointer with its own factory to decide
    // whether the links are still its to reset.
    GameLinks::popUpFactory = popUpFactory.get();
    // The two restart links differ in the reason alone, which is recorded with the restart. The
    // call does not tear the context down under the window that made it: the restart happens at
    // the end of the frame.
    GameLinks::restartReconnect = [] { Game::Restart(GameRestartReason::Reconnect); };
    GameLinks::restartCheat = [] { Game::Restart(GameRestartReason::Cheat); };
    GameLinks::quit = [] { Game::Quit(); };
    GameLinks::designEvent = [analytics = events.get()](const std::string& id, float value) { analytics->GMAEvent(id, value); };
    row(16, "popUpFactory");
    profileManager = std::make_unique<Profiles::ProfileManager>(*externalStorage, *logonHandler);
    profileManager->SetRestart([] { Game::Restart(GameRestartReason::SocialNetworkLogIn); });
    row(17, "profileManager");
    // Made without a row number because it belongs to the purchase manager, which receives a plain
    // pointer to it. The same pointer goes to the director in row 76, so the object must outlive
    // both.
    revenueAnalytics = std::make_unique<Payments::SdkRevenueAnalytics>();
    purchaseManager = std::make_unique<Payments::PurchaseManager>(*events, revenueAnalytics.get());
    row(18, "purchaseManager");
    bonusHolder = std::make_unique<Bonuses::BonusHolder>(*client, *timers);  // A (two aspects)
    row(19, "bonusHolder");
    // One picture source serves two routes: the register, where templates look it up by interface,
    // and the navigation manager, which takes it directly. It has to exist before row 20 for the
    // second.
    avatarImages = std::make_unique<Util::ExternalImagesAvatarSource>(*externalImagesManager);
    // The pictures' loaders in the templates find the cache here.
    Framework::Contexts::Register<Util::IAvatarImages>(*avatarImages);
    // The routine host does not exist yet, since it is made after the first scene has loaded and
    // this runs before. Handing over a function puts the lookup off until use; the manager must
    // still expect null if it asks too early. The other managers that take this function do so for
    // the same reason.
    navigationManager = std::make_unique<Navigation::NavigationManager>([] { return Game::RoutineHostOrNull(); }, *avatarImages);
    row(20, "navigationManager");
}

void GameContext::InitWorldRows(const RowObserver& row) {
    // The two window openers come first because the location manager takes one in its constructor.
    // Both work through the pop-up factory of row 16.
    locationPopUps = std::make_unique<Locations::LocationPopUps>(*popUpFactory);
    buildPopUps = std::make_unique<Locations::BuildPopUps>(*popUpFactory);
    locationManager = std::make_unique<Locations::LocationManager>(*externalStorage, *client, *locationPopUps,
                                                                   *bundleManager);  // A (two aspects); S; C; N; E
    // A coins advert watched with no build screen enabled (from an offer on the map) has no
    // effect to wait for: its waiting count goes at once. An enabled screen releases its own.
    locationManager->evAdvCoins.Subscribe([this](const BrisenKovald::Server::ItemUnit&) {
        if (Locations::LocationBuildNew::EnabledScreens() == 0) counters->Decrement(Core::CounterID::NumWaitingAdRewards, 1);
    });
    row(21, "locationManager");
    jackpotController = std::make_unique<Jackpot::PersonalJackpot>(*client, popUpFactory.get(), *actionQueue,
                                                                   navigationManager.get(), *timers);  // A; S; N; C
    row(22, "jackpotController");
    fieldItemManager = std::make_unique<Locations::FieldItemManager>(*client, *locationManager);  // A; N
    fieldItemCards = std::make_unique<Locations::FieldItemCards>(*fieldItemManager);
    row(23, "fieldItemManager");
    userInfoManager = std::make_unique<Framework::Users::UserInfoManager>(*client);  // M
    avatarUsers = MakeAvatarDirectory(*userInfoManager);
    row(24, "userInfoManager");
    {
        Shuffle::ShuffleLinks links;
        links.navigateToShuffle = [this] { return navigationManager->NavigateToShuffle(); };
        links.startRoutine = [](Engine::Routine routine) { return Game::StartRoutine(std::move(routine)); };
        links.stopRoutine = [](const Engine::RoutineHandle& handle) { Game::StopRoutine(handle); };
        links.started = [this] { return Started(); };
        // The tournament is made in row 48, long after this one. The function therefore captures
        // the context and looks at the member on each call, giving an empty list until then.
        // Capturing `tournament.get()` here would fix a null pointer for good.
        links.tournamentNeighbours = [this] { return tournament ? tournament->NeighborUserIds() : std::vector<std::int64_t>{}; };
        shuffle = std::make_unique<Shuffle::ShuffleController>(*client, std::move(links), *counters, popUpFactory.get(),
                                                               *actionQueue, *timers, *hintManager, *userInfoManager);  // A; N; C
    }
    row(25, "shuffle");
    varkoBoxController = std::make_unique<VarkoBox::VarkoBoxController>(*client, *timers);  // A; N; S
    // An adapter over the controller just made. It has to stand before row 27, because the player
    // data takes the counts in its constructor.
    varkoBox = MakeVarkoBoxCounts(*varkoBoxController);
    row(26, "varkoBox");
    player = std::make_unique<Player::PlayerData>(*counters, *client, *timers, *jackpotController, *fieldItemCards,
                                                  shuffle.get(), *varkoBox);  // A (ten aspects); N
    // Narrows a general event to one kind: a change of `toolRepair` raises `repairToolsChanged`, a
    // change of another tool raises nothing. The amount is dropped, so listeners have to read the
    // current number themselves.
    player->evToolsChanged.Subscribe([this](std::int64_t, BrisenKovald::Enums::ItemType type) {
        if (type == BrisenKovald::Enums::ItemType::toolRepair) repairToolsChanged.Invoke();
    });
    // Passes on the level number instead of the level object, so listeners of the context's signal
    // need not know the player's types.
    player->LevelInfo().LevelChanged.Subscribe([this](Player::LevelData& level) { levelChanged.Invoke(level.CurrentLevel()); });
    row(27, "player");
}

void GameContext::InitShopRows(const RowObserver& row) {
    // The shop sees the player and the bonus holder through these two adapters, which must be made
    // first as it takes both by reference.
    shopPlayerData = MakeShopPlayerData(*player);
    shopBonusHolder = MakeShopBonusHolder(*bonusHolder);
    shop = std::make_unique<Shop::ShopController>(*client, *purchaseManager, *bundleManager, *timers, *events,
                                                  *shopPlayerData, *shopBonusHolder, *popUpFactory,
                                                  *externalStorage);  // C; M; N; A ShopAspect, ShopTimerAspect
    row(28, "shop");
    premiumShop = MakePremiumShop(*shop);
    premiumMode = std::make_unique<Bonuses::PremiumMode>(*client, *popUpFactory, *timers, *premiumShop,
                                                         *actionQueue);  // A; S; C
    locationDefenceRewards = MakeLocationDefenceRewards(*locationManager);
    row(29, "premiumMode");
    hudPremium = MakeHudPremiumMode(*premiumMode);
    effectSystem = std::make_unique<Effects::EffectSystem>();
    row(30, "effectSystem");
    // One user directory is shared by the friends service here and by the raid and the attack in
    // the slot rows, so the three look users up in the same place.
    userInfoDirectory = MakeFriendsUserDirectory(*userInfoManager);
    facebookGraph = std::make_unique<Services::FacebookSdkGraph>(Platform::FacebookSdk::Instance());
    facebookFriends = std::make_unique<Services::FacebookFriends>(*client, *userInfoDirectory, *facebookGraph);  // M; C
    // A player who grants the friends permission later gets the friends list at once.
    logonHandler->FriendsPermissionAddedEvent.Subscribe([friends = facebookFriends.get()] {
        friends->Initialize(true, Services::FacebookFriends::LogLevel::Full);
    });
    row(31, "facebookFriends");
    // Held in a local first because two members want it: `promoController` keeps a plain pointer
    // to the concrete type and `promo` takes ownership. The pointer must be taken before the move;
    // afterwards `promos` is empty and `get()` would return null.
    auto promos = std::make_unique<::Varko::Promo::PromoController>(*client, *bundleManager, *timers, *shop);  // A (two aspects)
    promoController = promos.get();
    promo = std::move(promos);
    row(32, "promo");
    screenTimeManager = std::make_unique<Framework::ScreenTimeManager>(*client, *locationManager, *events,
                                                                        Engine::StoredSettings::Shared());  // C
    row(33, "screenTimeManager");
}

void GameContext::InitSlotRows(const RowObserver& row) {
    banditPlayer = MakeBanditPlayerEnergy(*player);
    bandit = std::make_unique<Bandit::BanditManager>(*client, *banditPlayer, *facebookFriends, *bundleManager,
                                                     *locationManager, *promo, *screenTimeManager);  // A; N; C
    cheatBanditView = std::make_unique<Cheats::CheatBanditView>();
    bandit->SetViewCheat(cheatBanditView.get());
    // Fills the static record read by the bonus slots once its four parts exist, the bandit being
    // the last of them. The destructor recognises the record as its own by that bandit pointer.
    Bandit::BonusSlotLinks::Current() = {bonusHolder.get(), bandit.get(), popUpFactory.get(), actionQueue.get()};
    // Personal events are made in the next row, so the member is looked up on each call and the
    // score is 0 while it is still null.
    FX::EffectLinks::Current().personalEventScores = [this] { return personalEvents ? personalEvents->Scores() : std::int64_t{0}; };
    row(34, "bandit");
    personalEvents = std::make_unique<PersonalEvents::PersonalEventsManager>(*client, *timers, popUpFactory.get(),
                                                                           *actionQueue);  // A (two aspects); N
    row(35, "personalEvents");
    fieldGiftManager = std::make_unique<Locations::FieldGiftManager>(*client, *fieldItemManager, *locationManager);  // E
    row(36, "fieldGiftManager");
    collectingNavigation = MakeCollectingNavigation(*navigationManager);
    // Gets functions for whatever is not settled at construction: whether the game has started,
    // and the routine host, are asked at the time of use. The sorting-layer helper is static and
    // can be passed as a plain function.
    collecting = std::make_unique<Collecting::CollectingController>(
        *counters, *client, *actionQueue, *collectingNavigation, *bundleManager, [this] { return Started(); },
        [] { return Game::RoutineHostOrNull(); }, &Game::ChangeSortingLayerRecursive);  // A; N
    row(37, "collecting");
    minigameNavigation = MakeMinigameNavigation(*navigationManager);
    // The journal's windows are what the raid and the attack open of it.
    journalPopUps = std::make_unique<::Varko::Journal::View::JournalPopUps>(*popUpFactory, *avatarUsers, *avatarImages,
                                                                            [] { return Game::RoutineHostOrNull(); });
    // The raid does not know the friends service. It hands its aspect to this function, and the
    // friends service made in row 31 sets up the next target in it. Navigation and journal windows
    // are the same objects that the attack receives below.
    actionRaid = std::make_unique<Locations::ActionRaid>(
        *counters, *client, *userInfoDirectory,
        [friends = facebookFriends.get()](Locations::ActionRaidAspect& aspect) { friends->SetupNextRaidTarget(aspect); },
        *actionQueue, *minigameNavigation, *journalPopUps);  // A; M; N
    row(38, "actionRaid");
    actionAttack = std::make_unique<Locations::ActionAttack>(*counters, *client, *userInfoDirectory, *actionQueue,
                                                             *minigameNavigation, *journalPopUps);  // A; M; N
    row(39, "actionAttack");
    playerHints = MakePlayerHints(*hintManager);
    varkoWheelController = std::make_unique<VarkoWheel::VarkoWheelController>(
        *client, *bundleManager, *timers, *actionQueue, *playerHints, [] { return Game::RoutineHostOrNull(); });  // A; S; N
    row(40, "varkoWheelController");
    cardsWheel = std::make_unique<CardsWheel::CardsWheelActor>(*client, *timers);  // A; N
    row(41, "cardsWheel");
    tutorial = std::make_unique<Tutorial::TutorialManager>(*client, *bundleManager);  // A
    row(42, "tutorial");
}

void GameContext::InitMediaRows(const RowObserver& row) {
    audio = std::make_unique<Audio::AudioController>(configManager.get());
    // An empty id means that a window has no sound, and is skipped without a call to the audio
    // controller.
    GameLinks::playSfx = [sound = audio.get()](const std::string& id) {
        if (!id.empty()) sound->Play(Audio::AudioType::Sfx, id);
    };
    // A window's sound event is an asset of the bundles, named by its path.
    GameLinks::playSfxEvent = [sound = audio.get(), bundles = bundleManager.get()](const std::string& path) {
        const auto audioEvent = bundles->GetAssetOrNull<Audio::Settings::AudioEvent>(path);
        if (!audioEvent) {
            Engine::Log::Warning("[GameContext] [PlaySfxEvent] no sound event " + path);
            return;
        }
        sound->Play(Audio::AudioType::Sfx, audioEvent.get());
    };
    row(43, "audio");
    // The routine's handle is dropped, so the controller cannot stop a pattern through this
    // function. Starting one needs the persistent routine host, which exists from after the first
    // scene load; building the controller here does not need it yet.
    vibration = std::make_unique<Vibration::VibrationController>(
        configManager.get(), Platform::Haptics::Instance(), [](Engine::Routine routine) { Game::StartRoutine(std::move(routine)); });
    GameLinks::startVibrationPattern = [haptics = vibration.get()](const std::string& patternId) {
        haptics->VibrationManager().StartVibrationPattern(patternId);
    };
    row(44, "vibration");
    // The rewarded video and the interstitials take the audio controller, so they have to follow
    // row 43. The offerwall between them works with the client and the events alone.
    rewardedVideo = std::make_unique<Ads::RewardedVideo>(*client, *popUpFactory, *audio, *events);  // C
    row(45, "rewardedVideo");
    offerwall = std::make_unique<Ads::Offerwall>(*client, *events);  // C
    row(46, "offerwall");
    interstitials = std::make_unique<Ads::Interstitials>(*client, *popUpFactory, *actionQueue, *audio, *events);  // A; C
    row(47, "interstitials");
}

void GameContext::InitOfferRows(const RowObserver& row) {
    tournament = std::make_unique<::Varko::Tournament::TournamentController>(*client, popUpFactory.get(), *actionQueue,
                                                                             *timers, *userInfoManager);  // A (three); M
    row(48, "tournament");
    pyramid = std::make_unique<Pyramid::PyramidController>(*timestamps, *client, popUpFactory.get());  // A (two aspects); N
    row(49, "pyramid");
    conversionOffers = std::make_unique<::Varko::ConversionOffers::ConversionOfferController>(*client, *popUpFactory);  // A
    row(50, "conversionOffers");
    // Receives the whole context while the table is still being filled. At this point members of
    // later rows, the director for example, are null, so its constructor must not reach for them;
    // they can be used once `Init` is through.
    offerWindows = std::make_unique<OfferWindows>(*this, *locationPopUps);
    offers = std::make_unique<::Varko::Offers::OfferController>(*client, *actionQueue, *offerWindows);  // N; C
    // The player was made in row 27, before the offers, so the connection is made from this side.
    // The offers controller needs no reference to the player for these two notices.
    player->evLinkRewardChanged.Subscribe([o = offers.get()] { o->OnPlayerLinkRewardChanged(); });
    player->evRewardBoxReady.Subscribe([o = offers.get()] { o->OnRewardBoxReady(); });
    row(51, "offers");
    contextualOffers = std::make_unique<::Varko::ContextualOffers::ContextualOffersController>(
        *client, *bundleManager, *timers, *popUpFactory, *actionQueue, *shop);  // A
    row(52, "contextualOffers");
    contractOffers = std::make_unique<::Varko::ContractOffers::ContractOfferController>(*client, *bundleManager, *shop,
                                                                               *actionQueue);  // A
    row(53, "contractOffers");
    // Takes the shop here; the way back, from the shop to these offers, is set in
    // `WireAfterTable`.
    cascadeOffers = std::make_unique<::Varko::CascadeOffers::CascadeOfferController>(*bundleManager, *actionQueue, *shop);
    row(54, "cascadeOffers");
}

void GameContext::InitProgressionRows(const RowObserver& row) {
    focusManager = std::make_unique<Focus::FocusManager>();
    row(55, "focusManager");
    journalList = std::make_unique<::Varko::Journal::JournalList>(*client, *timestamps);  // A (three aspects)
    row(56, "journalList");
    // The list reports a reached achievement through a function, which keeps the choice of window
    // and the pop-up factory out of it.
    achievementList = std::make_unique<Achievements::AchievementList>(
        *client,
        [factory = popUpFactory.get()](std::int32_t id, std::int64_t finishPoints) {
            Achievements::AchievementPopUps::ShowAchievementNotification(*factory, id, finishPoints);
        },
        *googleGamesManager);  // A (two aspects); N
    row(57, "achievementList");
    // Takes the audio controller and the localization by reference, so it follows rows 8 and 43.
    // The haptics instance is the same one that the vibration controller was given, so both act on
    // one device object.
    gameSettings = std::make_unique<Settings::GameSettings>(*externalStorage, *audio, *localizationManager,
                                                            Platform::Haptics::Instance());
    row(58, "gameSettings");
    advEnergy = std::make_unique<Ads::AdvEnergy>(*client);  // A
    row(59, "advEnergy");
    advCoins = std::make_unique<Ads::AdvCoins>(*client);  // A
    row(60, "advCoins");
    // The player's own id is asked from the user directory on each use rather than copied now,
    // when the server may not have delivered it yet. The competition manager in row 71 gets its id
    // in the same way.
    leaderboard = std::make_unique<Leaderboard::LeaderboardController>(
        *client, [users = userInfoManager.get()] { return users->MyId(); }, *facebookFriends, *pyramid);  // N; C; M
    row(61, "leaderboard");
    dailyBonus = std::make_unique<::Varko::DailyBonus::DailyBonusController>(*client, *hintManager);  // A; N; S
    row(62, "dailyBonus");
    // Its notification handler handles no kind; it keeps the table's place in the list.
    dailyQuest = std::make_unique<::Varko::DailyQuest::DailyQuestController>(*client, *timers, *bundleManager, *actionQueue);  // A (two); N
    row(63, "dailyQuest");
    miniTournament = std::make_unique<::Varko::MiniTournament::MiniTournamentController>(
        *client, *userInfoManager, *actionQueue, *timers, *bundleManager, [this] { return Started(); });  // A (two); M; N
    row(64, "miniTournament");
    loadingMonitor = std::make_unique<Core::LoadingMonitor>(*bundleManager);
    row(65, "loadingMonitor");
    rateApp = std::make_unique<RateApp::RateAppController>(*externalStorage, *popUpFactory, *configManager, *locationManager);
    // The button finds its controller through this static link, as it is not built by the context.
    // The destructor clears the link if it still names this controller.
    RateApp::RateAppButton::SetController(rateApp.get());
    row(66, "rateApp");
}

void GameContext::InitChallengeRows(const RowObserver& row) {
    shieldTools = MakePlayerShieldTools(*player);
    // The bonus holder the shield list is handed in the table is never read by it: left out.
    locationShieldList = std::make_unique<Locations::LocationShieldList>(*client, *shieldTools, *locationPopUps, *timers,
                                                                         *locationManager);  // A (two aspects)
    row(67, "locationShieldList");
    inviteManager = std::make_unique<Framework::InviteManager>(*localizationManager, *logonHandler);
    row(68, "inviteManager");
    news = std::make_unique<::Varko::News::NewsCache>();
    row(69, "news");
    challengeNavigation = MakeChallengeNavigation(*navigationManager);
    // The tutorial is asked anew on each call, so the answer follows its progress. The null test
    // makes an absent tutorial count as inactive.
    challenges = std::make_unique<Challenge::ChallengesImpl>(*client, *timers, *actionQueue, *bundleManager, *shop,
                                                             *challengeNavigation,
                                                             [t = tutorial.get()] { return t != nullptr && t->Active(); });  // S; C; A (three); N
    // Set after construction so that the challenges stay free of the window code. The module
    // passes itself in, so the function needs to capture nothing but the pop-up factory.
    challenges->SetBattlePassOffer([factory = popUpFactory.get()](Features::IChallenges& module, Features::ChallengeId id, std::int32_t factor) {
        Challenge::View::ChallengePopUps::ShowChallengeBattlePassPurchasePopUp(*factory, module, id, factor, {});
    });
    row(70, "challenges");
    competitionManager = std::make_unique<::Varko::Competition::CompetitionManager>(
        *client, *timers, [u = userInfoManager.get()] { return u->MyId(); }, *actionQueue, *bundleManager, *challenges,
        [](Engine::Routine routine) { Game::StartRoutine(std::move(routine)); });  // M; C; A (two)
    row(71, "competitionManager");
    // The entries of `Deps` are matched by position, so a new dependency must be put in the place
    // its field has in the struct. The last one starts routines on the persistent host and drops
    // the handle.
    questionnaireController = std::make_unique<::Varko::Questionnaire::QuestionnaireController>(
        ::Varko::Questionnaire::QuestionnaireController::Deps{
            *client, *events, *hintManager, *logonHandler, *player, *actionQueue, *popUpFactory, *bundleManager, *facebookFriends,
            [](Engine::Routine routine) { Game::StartRoutine(std::move(routine)); }});  // C; hint changes, reward boxes
    row(72, "questionnaireController");
    gameSpeedupController = std::make_unique<Core::GameSpeedupController>(*client, *bandit);  // C
    row(73, "gameSpeedupController");
    parrot = std::make_unique<Parrot::ParrotController>(*client, popUpFactory.get(), [this] { return Started(); });  // C; A; N
    row(74, "parrot");
    piggyBank = std::make_unique<::Varko::PiggyBank::PiggyBankActor>(*client, *timers, *shop);  // A; N
    row(75, "piggyBank");
    piggyBankState = MakePiggyBankState(*piggyBank);
    // Comes last because it takes references from across the table, up to the piggy bank of row
    // 75. As the last manager made it is the first destroyed, so what it refers to is still alive
    // while it goes. The entries are positional; the revenue analytics and the challenges are
    // passed as pointers, the rest as references.
    director = std::make_unique<GameDirector>(GameDirectorDeps{
        *counters, *actionQueue, *client, *bundleManager, *configManager, *localizationManager, *popUpFactory,
        *logonHandler, *navigationManager, *events, *loadingMonitor, *googleGamesManager, *audio, *vibration, *externalStorage,
        *purchaseManager, revenueAnalytics.get(), *rewardedVideo, *offerwall, *interstitials, *gameSettings, *rateApp,
        *inviteManager, *screenTimeManager, *facebookFriends, *shop, *tutorial, *jackpotController, *bandit, *player,
        *hintManager, *bonusHolder, *offers, *locationManager, *premiumMode, *miniTournament, *piggyBank, challenges.get(),
        *profileManager, *news, *questionnaireController});  // C; M; E
    // Returns a reference, so unlike the settings window's link it has no way to say "none":
    // callers have to be sure that an environment exists. It goes through the context on each call
    // instead of keeping the director's pointer.
    GameLinks::environment = [this]() -> const Services::MobileEnvironmentApi& { return Director().Env(); };
    row(76, "director");
}


}  // namespace Varko::Core
