#pragma once
// Runs the client's session: the start-up sequence, the gameplay loop and the reactions to the
// server and the engine.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/bundles/BundleManagerResult.h"
#include "game/ConnectionParams.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "server/facade/ServerEvents.h"

namespace google::protobuf {
class Message;
}
namespace com::brisenkovald::core::protocol::MsgClient {
class LoginReply;
}
namespace Varko::Ads {
class Interstitials;
class Offerwall;
class RewardedVideo;
}
namespace Varko::Framework {
class InviteManager;
class ScreenTimeManager;
}
namespace Varko::KVOL {
class AttributionTracker;
class DeeplinkHandler;
}
namespace Varko::KVOL::Notifications {
class NotificationsHandler;
}
namespace Varko::Payments {
class IPurchaseManager;
class IRevenueAnalytics;
}
namespace Varko::RateApp {
class RateAppController;
}
namespace Varko::Shop {
class ShopController;
}
namespace Varko::PiggyBank {
class PiggyBankActor;
}
namespace Varko::Settings {
class GameSettings;
}
namespace Varko::Analytics {
class Events;
}
namespace Varko::Audio {
class AudioController;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}
namespace Varko::Framework::Localization {
class LocalizationManager;
}
namespace Varko::GoogleGames {
class GoogleGamesManager;
}
namespace Varko::Locations {
class LocationManager;
}
namespace Varko::Services {
class ExternalStorage;
class FacebookFriends;
class LogonHandler;
class MobileEnvironmentApi;
}
namespace Varko::Navigation {
class NavigationManager;
}
namespace Varko::Util {
class LoadingTimeTracker;
}
namespace Varko::Vibration {
class VibrationController;
}
namespace Varko::Bonuses {
class BonusHolder;
class PremiumMode;
}
namespace Varko::MiniTournament {
class MiniTournamentController;
}
namespace Varko::Features {
class IChallenges;
class IOfferTrigger;
}
namespace Varko::Profiles {
class ProfileManager;
}
namespace Varko::News {
class NewsCache;
}
namespace Varko::Questionnaire {
class QuestionnaireController;
}
namespace Varko::Jackpot {
class PersonalJackpot;
}
namespace Varko::Bandit {
class BanditManager;
}
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Tutorial {
class HintManager;
class TutorialManager;
}

namespace Varko::Core {

class ActionQueue;
class ConfigManager;
class Counters;
class LoadingMonitor;
class PopUpFactory;

/// The managers the director works with, in the order of its construction-table row.
struct GameDirectorDeps {
    Counters& counters;
    ActionQueue& actionQueue;
    Client::ServerClient& client;
    Framework::Bundles::BundleManager& bundleManager;
    ConfigManager& configManager;
    Framework::Localization::LocalizationManager& localizationManager;
    PopUpFactory& popUpFactory;
    Services::LogonHandler& logonHandler;
    Navigation::NavigationManager& navigationManager;
    Analytics::Events& events;
    LoadingMonitor& loadingMonitor;
    GoogleGames::GoogleGamesManager& googleGamesManager;
    Audio::AudioController& audio;
    Vibration::VibrationController& vibration;
    Services::ExternalStorage& externalStorage;
    Payments::IPurchaseManager& purchaseManager;
    /// May be null; outlives the director.
    Payments::IRevenueAnalytics* revenueAnalytics;
    Ads::RewardedVideo& rewardedVideo;
    Ads::Offerwall& offerwall;
    Ads::Interstitials& interstitials;
    Settings::GameSettings& gameSettings;
    RateApp::RateAppController& rateApp;
    Framework::InviteManager& inviteManager;
    Framework::ScreenTimeManager& screenTimeManager;
    Services::FacebookFriends& facebookFriends;
    Shop::ShopController& shop;
    Tutorial::TutorialManager& tutorial;
    Jackpot::PersonalJackpot& jackpotController;
    Bandit::BanditManager& bandit;
    Player::PlayerData& player;
    Tutorial::HintManager& hintManager;
    Bonuses::BonusHolder& bonusHolder;
    Features::IOfferTrigger& offers;
    Locations::LocationManager& locationManager;
    Bonuses::PremiumMode& premiumMode;
    MiniTournament::MiniTournamentController& miniTournament;
    PiggyBank::PiggyBankActor& piggyBank;
    /// The challenge module; none in a director made without one.
    Features::IChallenges* challenges = nullptr;
    Profiles::ProfileManager& profileManager;
    News::NewsCache& news;
    Questionnaire::QuestionnaireController& questionnaireController;
};

/// Made last by the game context. Each start (the first and every restart) runs `StartupRoutine`
/// as a nested routine of the context's start routine; when it ends, the choreography and the
/// gameplay loop run on the persistent host until the next restart stops them.
///
/// The steps that wait for the environment, the log-in reply and the initial items have no time
/// limit of their own: a connection error meanwhile reaches `OnServerEvent`, which restarts at
/// once shortly after a resume and shows the reconnect pop-up otherwise. Outcomes with no way
/// forward park the routine for good behind their pop-up; the pop-up's restart ends it.
///
/// The log-in token never reaches a log line. Main thread only.
/// The managers are held as the private base `GameDirectorDeps`, so each is reached by its field name
/// and the list is written once.
class GameDirector final : private GameDirectorDeps {
public:
    /// The stored setting of the direct connection.
    static constexpr const char* ConnectionParamsKey = "connectionParams";
    static constexpr const char* ReferrerIdKey = "referrerId";
    static constexpr const char* CurtainTag = "Varko/FX/Curtain";
    static constexpr const char* CurtainPath = "Assets/Varko/FX/CloudCurtain_FX.prefab";
    /// The curtain's path below the pop-up factory's template root.
    static constexpr const char* CurtainTemplate = "FX/CloudCurtain_FX";
    static constexpr const char* PreloadAnimTag = "Varko/FX/PreloadAnim";

    using LoginReply = ::com::brisenkovald::core::protocol::MsgClient::LoginReply;

    /// Registers, in order, the client-configuration, message and event handlers with the server
    /// client, then the low-memory handler with the engine.
    explicit GameDirector(GameDirectorDeps deps);
    ~GameDirector();
    GameDirector(const GameDirector&) = delete;
    GameDirector& operator=(const GameDirector&) = delete;

    // Session
    /// Throws `GamePanicException` while no environment is known.
    [[nodiscard]] const Services::MobileEnvironmentApi& Env() const;
    [[nodiscard]] std::shared_ptr<const Services::MobileEnvironmentApi> EnvOrNull() const { return envOrNull; }
    [[nodiscard]] const LoginReply* LogInReplyOrNull() const { return logInReply.get(); }
    [[nodiscard]] bool DidReceiveInitialItems() const { return didRecieveInitialItems; }
    [[nodiscard]] const Client::ClientConfig& GetClientConfig() const { return *clientConfig; }
    [[nodiscard]] float WakeUpTime() const { return wakeUpTime; }
    /// Whether the stored "connectionParams" may be used: in a debug build, or when the build's
    /// settings enable the developer path.
    [[nodiscard]] bool DirectConnectionAllowed() const;

    // Routines
    /// The three publisher handlers and the tracker outlive the routine.
    Engine::Routine StartupRoutine(KVOL::Notifications::NotificationsHandler& notificationsHandler,
                                   KVOL::AttributionTracker& attributionTracker, KVOL::DeeplinkHandler& deepLinks,
                                   Util::LoadingTimeTracker& tracker);
    Engine::Routine StartupChoreographyRoutine();
    Engine::Routine GameplayLoopRoutine(Engine::RoutineHandle startupChoreography);

    // Handlers
    void OnClientConfig(const std::shared_ptr<const Client::ClientConfig>& config);
    void OnServerMessage(const google::protobuf::Message& message);
    void OnServerEvent(const BrisenKovald::Server::IServerEvent& event);
    void OnLowMemory();
    void WakeUp();

    // Developer console
    void SetCustomConnectionParams(const ConnectionParams& params);
    /// Forgets the direct connection (and the token override) in memory and in the settings.
    void ClearCustomConnectionParams();
    void SetTokenOverride(std::string token);
    void SetReferrerId(const std::string& id);
    [[nodiscard]] std::string GetReferrerId() const;
    void DeleteAccount(std::function<void(bool)> onResult);

    // Pop-ups
    /// Queues the level-up pop-up while a prize waits and none is queued or open (counted in
    /// `NumLevelUpPopups`); `callBack` (may be empty) hears false at once when nothing is queued,
    /// true once the pop-up has gone or was dropped for lack of a prize.
    bool TryShowLevelUpPopup(std::function<void(bool)> callBack = {});
    /// Queues (priority 450) the minigame of a jackpot played before, shown when the action runs
    /// and the jackpot is still active; whether such a jackpot is active now.
    bool TryShowPlayedBeforeJackpot();

    /// Forgets the environment, the log-in reply and the initial-items flag.
    void Reset();

    /// The low-memory bucket of a device with this much system memory ("1gb" … "more4gb").
    [[nodiscard]] static const char* MemoryBucket(int systemMemoryMb);

private:
    // The steps of `StartupRoutine`, in order.
    /// A direct connection by the stored setting (developer path).
    void ReadStoredConnectionParams();
    /// The advertiser id of the ad-mediation SDK (empty when the device gives none), logged.
    [[nodiscard]] std::string LogAdvertisingIds();
    Engine::Routine EnvInitRoutine(std::string advertisingId);
    /// Analytics, the bundle server's parameters and its manifest.
    Engine::Routine StartBundleServerRoutine(std::shared_ptr<const Services::MobileEnvironmentApi> env);
    /// The start-up bundles: a network failure asks to reconnect, any other failure is fatal.
    Engine::Routine LoadStartupBundlesRoutine();
    /// The features that need bundle assets, and the services that take the environment.
    void ConfigureFromStartupBundles(const std::shared_ptr<const Services::MobileEnvironmentApi>& env,
                                     KVOL::Notifications::NotificationsHandler& notificationsHandler,
                                     KVOL::AttributionTracker& attributionTracker, KVOL::DeeplinkHandler& deepLinks);
    /// Connects, logs in and waits for the reply; a refused log-in parks behind the reconnect pop-up.
    Engine::Routine LogInRoutine();
    void StartAdvertisingAndFriends(const std::string& advertisingId);
    /// The server's initial items, then the bundles of the challenge offer and the mini-tournament.
    Engine::Routine InitialItemsRoutine();
    /// The bundle of a running mini-tournament (a failure does not stop the start).
    Engine::Routine MiniTournamentBundleRoutine();
    /// The preloader's final animation, or the rest of the minimum loading time.
    Engine::Routine PreloaderEndRoutine();
    /// The curtain, the loading time and screen time, then the choreography and the gameplay loop.
    void HandOver(Util::LoadingTimeTracker& tracker);
    /// Start-up: the bundle of at most one challenge offer, waited for; a failure is logged and
    /// the start-up goes on.
    Engine::Routine LoadChallengeOffers();
    /// The answer to the start-up's load of a challenge offer's bundle.
    std::optional<Framework::Bundles::BundleManagerResult> challengeOfferLoad;
    void ScheduleConnect();
    void ScheduleLogIn();
    [[nodiscard]] std::string LanguageTag() const;
    /// The profile pop-up, or the session-start offers.
    void SessionStart();


    std::shared_ptr<const Services::MobileEnvironmentApi> envOrNull;
    std::shared_ptr<const Client::ClientConfig> clientConfig;
    std::shared_ptr<const LoginReply> logInReply;
    bool didRecieveInitialItems = false;
    /// The start-up bundles' result of this start, once they have loaded or failed.
    std::optional<Framework::Bundles::BundleManagerResult> startupBundlesResult;
    float wakeUpTime;
    std::optional<ConnectionParams> connectionParams;
    std::optional<std::string> loginTokenOverrideOrNull;
    bool lowMemoryErrorSent = false;
    /// The gameplay loop's news fetch has called back.
    bool newsFetched = false;
    /// Raised by the adverts, the action queue and the counters whenever one of the three bumps
    /// of the gameplay loop may have something to do again: the loop sleeps while all rest.
    Engine::RoutineSignal gameplayWake;
    Engine::SubscriptionId lowMemorySubscription = 0;
    Engine::SubscriptionId countersWake = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Core
