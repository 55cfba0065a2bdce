#pragma once
// The composition root: every manager of the client, made once in one fixed order.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/diagnostics/IGameReportHeaders.h"
#include "game/GameContextStatus.h"
#include "core/modules/IRequire.h"
#include "widgets/WidgetContext.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Event.h"

namespace Engine {
class Routine;
class RoutineHost;
template <typename T>
class Task;
}
namespace Varko {
struct GameOptions;
}
namespace Varko::Ads {
class AdvCoins;
class AdvEnergy;
class Interstitials;
class Offerwall;
class RewardedVideo;
}
namespace Varko::Analytics {
class Events;
}
namespace Varko::Audio {
class AudioController;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Services {
class MobileEnvironmentApi;
class FacebookFriends;
class IFacebookGraph;
class IUserInfoDirectory;
}
namespace Varko::Focus {
class FocusManager;
}
namespace Varko::Effects {
class EffectSystem;
}
namespace Varko::Features {
class IActionAttack;
class IActionRaid;
class IMinigameNavigation;
class IBanditScreens;
class IChallenges;
class IPlayerEnergy;
class IMiniTournament;
class IPersonalEvents;
class IPromoController;
class ITournamentState;
}
namespace Varko::Framework {
class ActorRegister;
class ILocationProgress;
class IModule;
class InviteManager;
class ScreenTimeManager;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}
namespace Varko::Navigation {
class NavigationManager;
}
namespace Varko::VarkoBox {
class VarkoBoxController;
}
namespace Varko::Framework::Localization {
class LocalizationManager;
}
namespace Varko::Locations {
class FieldGiftManager;
class IBuildPopUps;
class FieldItemCards;
class ActionAttack;
class ActionRaid;
class FieldItemManager;
class ILocationPopUps;
class IShieldTools;
class LocationManager;
class LocationShieldList;
}
namespace Varko::Features {
class IBonusHolder;
class IFieldItemManager;
class ILocationDefenceRewards;
class IPlayerData;
class IShop;
class IOfferTrigger;
class IShopCatalog;
class IShopWindows;
class IShuffleController;
class IVarkoBoxController;
}
namespace Varko::Bonuses {
class BonusHolder;
class PremiumMode;
}
namespace Varko::Framework::Users {
class UserInfoManager;
}
namespace Varko::VarkoWheel {
class VarkoWheelController;
}
namespace Varko::Collecting {
class CollectingController;
}
namespace Varko::Features {
class ICollectingNavigation;
}
namespace Varko::CardsWheel {
class CardsWheelActor;
}
namespace Varko::Parrot {
class ParrotController;
}
namespace Varko::Tournament {
class TournamentController;
class TournamentLeaguesDesc;
}
namespace Varko::Shuffle {
class ShuffleController;
}
namespace Varko::MiniTournament {
class MiniTournamentController;
}
namespace Varko::Challenge {
class ChallengesImpl;
}
namespace Varko::Leaderboard {
class LeaderboardController;
}
namespace Varko::Pyramid {
class PyramidController;
}
namespace Varko::Features {
class IHints;
class IChallengeNavigation;
}
namespace Varko::Jackpot {
class PersonalJackpot;
}
namespace Varko::Bandit {
class BanditManager;
}
namespace Varko::Competition {
class CompetitionManager;
}
namespace Varko::DailyBonus {
class DailyBonusController;
}
namespace Varko::DailyQuest {
class DailyQuestController;
}
namespace Varko::Tutorial {
class HintManager;
class TutorialManager;
}
namespace Varko::Player {
class PlayerData;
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
namespace Varko::Settings {
class GameSettings;
}
namespace Varko::Shop {
class ShopController;
}
namespace Varko::ContractOffers {
class ContractOfferController;
}
namespace Varko::Offers {
class OfferController;
}
namespace Varko::Promo {
class PromoController;
}
namespace Varko::ContextualOffers {
class ContextualOffersController;
}
namespace Varko::PiggyBank {
class PiggyBankActor;
}
namespace Varko::ConversionOffers {
class ConversionOfferController;
}
namespace Varko::CascadeOffers {
class CascadeOfferController;
}
namespace Varko::GoogleGames {
class GoogleGamesManager;
}
namespace Varko::Services {
class ExternalImagesManager;
class ExternalStorage;
class LogonHandler;
}
namespace Varko::Util {
class IAvatarImages;
class IAvatarUserDirectory;
class LoadingTimeTracker;
}
namespace Varko::Vibration {
class VibrationController;
}
namespace Varko::Features {
class IPiggyBank;
class IPremiumMode;
class IRandomAttackTarget;
class IPrizeWheel;
class IPyramidBonuses;
class IMenuWindows;
}
namespace Varko::Journal {
class JournalList;
}
namespace Varko::Journal::View {
class JournalPopUps;
}
namespace Varko::Achievements {
class AchievementList;
}
namespace Varko::News {
class NewsCache;
}
namespace Varko::Questionnaire {
class QuestionnaireController;
}
namespace Varko::Profiles {
class ProfileManager;
}

namespace Varko::Cheats {
class CheatBanditView;
}
namespace Varko::Core {

class AdsContext;
class AttackScreenContext;
class BanditContext;
class BonusContext;
class BuildScreenContext;
class ChallengesContext;
class CheatConsoleContext;
class FastRepairContext;
class HudContext;
class JackpotContext;
class LeaderboardContext;
class LocationRewardContext;
class LocationsContext;
class MapContext;
class MenuContext;
class MinigameResultContext;
class MinigamesContext;
class NavigationContext;
class OfferContext;
class PersonalEventContext;
class ProgressionContext;
class ShopContext;
class VipContext;
class ActionQueue;
class ConfigManager;
class Counters;
class GameDirector;
class GameSpeedupController;
class LoadingMonitor;
class LogBuffer;
class OfferWindows;
class LogStats;
class PeerInfo;
class PopUpFactory;
class Timers;
class Timestamps;

/// Makes every manager of the client once, in the order of the construction table in `Init`,
/// handing each its dependencies through its constructor. Managers register their server
/// handlers in their constructors, so that order is also the calling order of every handler list
/// of `ServerClient`. Getters throw `GamePanicException` (no message) while their manager is
/// absent. A restart resets the managers in place and reloads the first scene; the same objects
/// serve the next session.
///
/// Rows of managers that the client does not have yet (of the player progression, HUD, slot
/// machine, locations, shop, minigames, challenges and cheats) are marked slots in the table;
/// each fills its row in place, keeping the order.
///
/// It implements the view, widget and module contexts and no feature's: each feature's context
/// is an adapter of game/contexts/ over the managers' slots, made with the context and registered
/// once in `Framework::Contexts` (`RegisterContexts`).
///
/// Made once by `Game`, before the first scene loads; main thread only.
class GameContext final : public Framework::IRequire,
                          public IGameReportHeaders,
                          public Framework::IViewContext,
                          public Framework::IWidgetContext {
public:
    /// Called after each row of the construction table with its number and field name (tests
    /// register probes between rows to observe the handler order).
    using RowObserver = std::function<void(int row, std::string_view field)>;
    /// Called by the restart after the managers are reset and before the scene reloads.
    using ResetHook = std::function<void()>;

    explicit GameContext(const GameOptions& options);
    ~GameContext() override;
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // Life cycle -------------------------------------------------------------------------------------
    void Init(Core::LogStats& logStats, Core::LogBuffer& logBuffer, RowObserver rowObserver = {});
    /// The bundle manifest, the base bundle and the built-in texts.
    Engine::Task<void> LoadData();
    /// The four outlive the context.
    void PostGDPR(KVOL::Notifications::NotificationsHandler& notificationsHandler,
                  KVOL::AttributionTracker& attributionTracker, KVOL::DeeplinkHandler& deepLinks,
                  Util::LoadingTimeTracker& tracker);
    /// In the first scene only.
    void Start();
    void Restart(ResetHook resetHook);

    // Managers -----------------------------------------------------------------------------------------
    [[nodiscard]] Counters& GetCounters() const;
    [[nodiscard]] Services::ExternalStorage& ExternalStorage() const;
    [[nodiscard]] Client::ServerClient& Client() const;
    [[nodiscard]] Core::PeerInfo& PeerInfo() const;
    [[nodiscard]] Analytics::Events& Events() const;
    [[nodiscard]] Framework::Bundles::BundleManager& BundleManager() const;
    [[nodiscard]] Core::ConfigManager& ConfigManager() const;
    [[nodiscard]] Framework::Localization::LocalizationManager& LocalizationManager() const;
    [[nodiscard]] Services::ExternalImagesManager& ExternalImagesManager() const;
    [[nodiscard]] Core::Timers& Timers() const;
    [[nodiscard]] Core::Timestamps& Timestamps() const;
    [[nodiscard]] Core::ActionQueue& ActionQueue() const;
    [[nodiscard]] GoogleGames::GoogleGamesManager& GoogleGamesManager() const;
    [[nodiscard]] Services::LogonHandler& LogonHandler() const;
    [[nodiscard]] Core::PopUpFactory& PopUpFactory() const;
    [[nodiscard]] Tutorial::HintManager& HintManager() const;
    [[nodiscard]] Bonuses::BonusHolder& BonusHolder() const;
    [[nodiscard]] Jackpot::PersonalJackpot& JackpotController() const;
    [[nodiscard]] VarkoBox::VarkoBoxController& VarkoBox() const;
    [[nodiscard]] VarkoWheel::VarkoWheelController& VarkoWheelController() const;
    [[nodiscard]] CardsWheel::CardsWheelActor& CardsWheel() const;
    [[nodiscard]] ::Varko::Collecting::CollectingController& Collecting() const;
    [[nodiscard]] Parrot::ParrotController& Parrot() const;
    [[nodiscard]] ::Varko::Tournament::TournamentController& Tournament() const;
    [[nodiscard]] ::Varko::MiniTournament::MiniTournamentController& MiniTournament() const;
    [[nodiscard]] Challenge::ChallengesImpl& Challenges() const;
    [[nodiscard]] Leaderboard::LeaderboardController& Leaderboard() const;
    [[nodiscard]] ::Varko::Pyramid::PyramidController& Pyramid() const;
    [[nodiscard]] Player::PlayerData& Player() const;
    [[nodiscard]] Framework::Users::UserInfoManager& UserInfoManager() const;
    /// The user directory as the avatar preloaders read it.
    [[nodiscard]] Util::IAvatarUserDirectory& AvatarUserDirectory() const;
    [[nodiscard]] Bonuses::PremiumMode& PremiumMode() const;
    [[nodiscard]] Shop::ShopController& Shop() const;
    [[nodiscard]] ::Varko::ContractOffers::ContractOfferController& ContractOffers() const;
    [[nodiscard]] ::Varko::ContextualOffers::ContextualOffersController& ContextualOffers() const;
    [[nodiscard]] ::Varko::CascadeOffers::CascadeOfferController& CascadeOffers() const;
    [[nodiscard]] ::Varko::Tutorial::TutorialManager& Tutorial() const;
    [[nodiscard]] Locations::LocationManager& LocationManager() const;
    [[nodiscard]] Locations::FieldItemManager& FieldItemManager() const;
    [[nodiscard]] Locations::ActionRaid& ActionRaid() const;
    [[nodiscard]] Locations::ActionAttack& ActionAttack() const;
    [[nodiscard]] Locations::FieldGiftManager& FieldGiftManager() const;
    [[nodiscard]] Locations::LocationShieldList& LocationShieldList() const;
    /// The offer controller's trigger.
    [[nodiscard]] Features::IOfferTrigger& Offers() const;
    [[nodiscard]] ::Varko::Offers::OfferController& OfferController() const;
    /// The promos as other features read them.
    [[nodiscard]] Features::IPromoController& Promo() const;
    [[nodiscard]] ::Varko::PiggyBank::PiggyBankActor& PiggyBank() const;
    [[nodiscard]] ::Varko::ConversionOffers::ConversionOfferController& ConversionOffers() const;
    /// The shop's catalogue as other features read it.
    [[nodiscard]] const Features::IShopCatalog* ShopCatalogOrNull() const;
    [[nodiscard]] Navigation::NavigationManager& NavigationManager() const;
    /// The shop's window factory as other features open it (HUD, main menu, locations); null
    /// until the shop exists.
    [[nodiscard]] Features::IShopWindows* ShopWindowsOrNull() const;
    [[nodiscard]] Audio::AudioController& Audio() const;
    [[nodiscard]] Vibration::VibrationController& Vibration() const;
    [[nodiscard]] Focus::FocusManager& FocusManager() const;
    [[nodiscard]] Core::LoadingMonitor& LoadingMonitor() const;
    [[nodiscard]] Effects::EffectSystem& EffectSystem() const;
    [[nodiscard]] Services::FacebookFriends& FacebookFriends() const;
    [[nodiscard]] Framework::ScreenTimeManager& ScreenTimeManager() const;
    [[nodiscard]] ::Varko::Bandit::BanditManager& Bandit() const;
    /// The slot machine's personal event.
    [[nodiscard]] Features::IPersonalEvents& PersonalEvents() const;
    [[nodiscard]] ::Varko::Shuffle::ShuffleController& Shuffle() const;
    [[nodiscard]] Ads::RewardedVideo& RewardedVideo() const;
    [[nodiscard]] Ads::Offerwall& Offerwall() const;
    [[nodiscard]] Ads::Interstitials& Interstitials() const;
    [[nodiscard]] Settings::GameSettings& GameSettings() const;
    [[nodiscard]] Ads::AdvEnergy& AdvEnergy() const;
    [[nodiscard]] Ads::AdvCoins& AdvCoins() const;
    [[nodiscard]] ::Varko::DailyBonus::DailyBonusController& DailyBonus() const;
    [[nodiscard]] ::Varko::Competition::CompetitionManager& CompetitionManager() const;
    [[nodiscard]] ::Varko::DailyQuest::DailyQuestController& DailyQuest() const;
    [[nodiscard]] RateApp::RateAppController& RateApp() const;
    [[nodiscard]] Framework::InviteManager& InviteManager() const;
    [[nodiscard]] Core::GameSpeedupController& GameSpeedupController() const;
    [[nodiscard]] GameDirector& Director() const;
    [[nodiscard]] Profiles::ProfileManager& ProfileManager() const;
    [[nodiscard]] ::Varko::Journal::JournalList& JournalList() const;
    /// The journal's windows; also what the attack and the raid open of it.
    [[nodiscard]] ::Varko::Journal::View::JournalPopUps& JournalPopUps() const;
    [[nodiscard]] Achievements::AchievementList& AchievementList() const;
    [[nodiscard]] ::Varko::News::NewsCache& News() const;
    [[nodiscard]] ::Varko::Questionnaire::QuestionnaireController& QuestionnaireController() const;
    [[nodiscard]] Util::LoadingTimeTracker& Tracker() const;
    /// Absent before `PostGDPR`.
    [[nodiscard]] KVOL::Notifications::NotificationsHandler& NotificationsHandler() const;
    [[nodiscard]] KVOL::AttributionTracker& AttributionTracker() const;
    [[nodiscard]] KVOL::DeeplinkHandler& DeepLinks() const;

    [[nodiscard]] Client::ServerClient* ClientOrNull() const { return client.get(); }
    [[nodiscard]] GameDirector* DirectorOrNull() const { return director.get(); }
    [[nodiscard]] Analytics::Events* EventsOrNull() const { return events.get(); }
    [[nodiscard]] Ads::RewardedVideo* RewardedVideoOrNull() const { return rewardedVideo.get(); }

    [[nodiscard]] Core::LogStats& LogStats() const;
    [[nodiscard]] Core::LogBuffer& LogBuffer() const;

    [[nodiscard]] GameContextStatus Status() const { return status; }
    [[nodiscard]] bool Started() const { return status == GameContextStatus::Started; }

    // What scene components reach (installed with GameBehaviour::SetContext while the context lives)
    [[nodiscard]] Counters* CountersOrNull() override { return counters.get(); }
    [[nodiscard]] Focus::FocusManager* FocusManagerOrNull() override { return focusManager.get(); }
    [[nodiscard]] Framework::IChannel* ChannelOrNull(Framework::ChannelId channelId) override;
    /// The shop's catalogue.
    [[nodiscard]] Framework::IPriceCatalog* PriceCatalogOrNull() override;
    [[nodiscard]] Audio::AudioController* AudioOrNull() override { return audio.get(); }
    [[nodiscard]] Vibration::VibrationController* VibrationOrNull() override { return vibration.get(); }
    [[nodiscard]] Framework::Localization::LocalizationManager* LocalizationOrNull() override {
        return localizationManager.get();
    }
    [[nodiscard]] Effects::EffectSystem* EffectSystemOrNull() override { return effectSystem.get(); }

    // Modules and report ---------------------------------------------------------------------------------
    bool Require(std::type_index type, Framework::IModule*& module) override;
    using Framework::IRequire::Require;
    [[nodiscard]] Sequence<GameReportHeader> GameReportHeaders() const override;

private:
    void CheckStatus(GameContextStatus expected) const;
    // The construction table of `Init`, one group of rows each, in order.
    /// Rows 1-12: the client runtime: counters, storage, the server client, analytics, bundles,
    /// configuration, texts, timers and the action queue.
    void InitCoreRows(const RowObserver& row);
    /// Rows 13-20: log-on, the pop-up factory, profiles, payments, the bonuses and the navigation.
    void InitServiceRows(const RowObserver& row);
    /// Rows 21-27: the locations, the personal jackpot, the field items, the users, the duel, the reward
    /// boxes and the player.
    void InitWorldRows(const RowObserver& row);
    /// Rows 28-33: the shop, the VIP mode, effects, friends, the promos and screen time.
    void InitShopRows(const RowObserver& row);
    /// Rows 34-42: the slot machine, its personal event, the field gifts, collecting, the raid and the
    /// attack, the wheels and the tutorial.
    void InitSlotRows(const RowObserver& row);
    /// Rows 43-47: sound, vibration and the adverts.
    void InitMediaRows(const RowObserver& row);
    /// Rows 48-54: the tournament, the pyramid and the offers.
    void InitOfferRows(const RowObserver& row);
    /// Rows 55-66: focus, the journal, achievements, settings, the advert rewards, the leaderboard, the
    /// daily bonus and quest, the mini-tournament, loading and rating.
    void InitProgressionRows(const RowObserver& row);
    /// Rows 67-76: the shields, invitations, news, the challenges and competitions, the questionnaire,
    /// speed-up, the parrot, the piggy bank and the director.
    void InitChallengeRows(const RowObserver& row);
    /// What the settings window and the user reports reach of the context.
    void LinkSettingsAndReports();
    /// The links between managers made after the table, the modules and the world's systems.
    void WireAfterTable();
    /// The report's header sources: the player, the bundle manager, the counters.
    void AddReportHeaderSources();
    /// Makes the feature contexts' adapters and registers each under its interface.
    void RegisterContexts();
    void RegisterModules(Framework::IModule& module);
    void AddSystems();
    Engine::Routine StartRoutine();
    Engine::Routine RestartRoutine(ResetHook resetHook);

    const GameOptions& options;
    GameContextStatus status = GameContextStatus::None;
    std::unique_ptr<Framework::ActorRegister> actors;
    std::map<std::type_index, Framework::IModule*> modules;
    std::vector<std::type_index> moduleOrder;
    Core::LogStats* logStats = nullptr;
    Core::LogBuffer* logBuffer = nullptr;

    // In construction order (the table in Init); slots have no field yet.
    std::unique_ptr<Counters> counters;
    std::unique_ptr<Services::ExternalStorage> externalStorage;
    std::unique_ptr<Client::ServerClient> client;
    std::unique_ptr<Core::PeerInfo> peerInfo;
    std::unique_ptr<Analytics::Events> events;
    std::unique_ptr<Framework::Bundles::BundleManager> bundleManager;
    std::unique_ptr<Core::ConfigManager> configManager;
    std::unique_ptr<Framework::Localization::LocalizationManager> localizationManager;
    std::unique_ptr<Services::ExternalImagesManager> externalImagesManager;
    std::unique_ptr<Core::Timers> timers;
    std::unique_ptr<Core::Timestamps> timestamps;
    std::unique_ptr<Core::ActionQueue> actionQueue;
    std::unique_ptr<GoogleGames::GoogleGamesManager> googleGamesManager;
    std::unique_ptr<Services::LogonHandler> logonHandler;
    std::unique_ptr<::Varko::Tutorial::HintManager> hintManager;
    std::unique_ptr<Core::PopUpFactory> popUpFactory;
    std::unique_ptr<Profiles::ProfileManager> profileManager;
    std::unique_ptr<Payments::IRevenueAnalytics> revenueAnalytics;
    std::unique_ptr<Payments::IPurchaseManager> purchaseManager;
    std::unique_ptr<Bonuses::BonusHolder> bonusHolder;
    /// The avatar preloaders' view of the downloaded images and of the user directory (made
    /// with the directory, row 24; the navigation receives it in the wiring step).
    std::unique_ptr<Util::IAvatarImages> avatarImages;
    std::unique_ptr<Util::IAvatarUserDirectory> avatarUsers;
    std::unique_ptr<Navigation::NavigationManager> navigationManager;
    /// The location model's windows (the pop-up factory's location rows).
    std::unique_ptr<Locations::ILocationPopUps> locationPopUps;
    /// The build screen's windows (the pop-up factory's build rows).
    std::unique_ptr<Locations::IBuildPopUps> buildPopUps;
    std::unique_ptr<Locations::LocationManager> locationManager;
    std::unique_ptr<Jackpot::PersonalJackpot> jackpotController;
    std::unique_ptr<Locations::FieldItemManager> fieldItemManager;
    /// The buildings' card total as the player data reads it.
    std::unique_ptr<Locations::FieldItemCards> fieldItemCards;
    std::unique_ptr<Framework::Users::UserInfoManager> userInfoManager;
    std::unique_ptr<::Varko::Shuffle::ShuffleController> shuffle;
    std::unique_ptr<VarkoBox::VarkoBoxController> varkoBoxController;
    /// The reward boxes as the player's data reads them.
    std::unique_ptr<Features::IVarkoBoxController> varkoBox;
    std::unique_ptr<::Varko::Player::PlayerData> player;
    /// The player's data and the bonus registry as the shop reads them.
    std::unique_ptr<Features::IPlayerData> shopPlayerData;
    std::unique_ptr<Features::IBonusHolder> shopBonusHolder;
    std::unique_ptr<Shop::ShopController> shop;
    /// The shop as the VIP mode uses it.
    std::unique_ptr<Features::IShop> premiumShop;
    std::unique_ptr<Bonuses::PremiumMode> premiumMode;
    /// The locations' defence rewards as the VIP's collect-all button reads them.
    std::unique_ptr<Features::ILocationDefenceRewards> locationDefenceRewards;
    std::unique_ptr<Effects::EffectSystem> effectSystem;
    /// The user directory as the friends list reads it.
    std::unique_ptr<Services::IUserInfoDirectory> userInfoDirectory;
    std::unique_ptr<Services::IFacebookGraph> facebookGraph;
    std::unique_ptr<Services::FacebookFriends> facebookFriends;
    std::unique_ptr<Framework::ScreenTimeManager> screenTimeManager;
    std::unique_ptr<Locations::FieldGiftManager> fieldGiftManager;
    /// The minigame controllers' way to their screens and the journal's notices (none yet).
    std::unique_ptr<Features::IMinigameNavigation> minigameNavigation;
    std::unique_ptr<::Varko::Journal::View::JournalPopUps> journalPopUps;
    std::unique_ptr<Locations::ActionRaid> actionRaid;
    std::unique_ptr<Locations::ActionAttack> actionAttack;
    /// The attack controller's random target as the revenge window reads it.
    std::unique_ptr<Features::IRandomAttackTarget> attackTarget;
    /// The player's energy as the slot machine reads it, and the promos.
    std::unique_ptr<Features::IPlayerEnergy> banditPlayer;
    std::unique_ptr<Features::IPromoController> promo;
    /// The same promos, as the shop's views read them.
    ::Varko::Promo::PromoController* promoController = nullptr;
    /// The console's forced slot location as the slot machine reads it.
    std::unique_ptr<Cheats::CheatBanditView> cheatBanditView;
    std::unique_ptr<::Varko::Bandit::BanditManager> bandit;
    std::unique_ptr<Features::IPersonalEvents> personalEvents;
    /// The hints as the prize wheel reads them.
    std::unique_ptr<Features::IHints> playerHints;
    std::unique_ptr<::Varko::VarkoWheel::VarkoWheelController> varkoWheelController;
    std::unique_ptr<::Varko::CardsWheel::CardsWheelActor> cardsWheel;
    std::unique_ptr<Features::ICollectingNavigation> collectingNavigation;
    std::unique_ptr<::Varko::Collecting::CollectingController> collecting;
    std::unique_ptr<::Varko::Tutorial::TutorialManager> tutorial;
    std::unique_ptr<Audio::AudioController> audio;
    std::unique_ptr<Vibration::VibrationController> vibration;
    std::unique_ptr<Ads::RewardedVideo> rewardedVideo;
    std::unique_ptr<Ads::Offerwall> offerwall;
    std::unique_ptr<Ads::Interstitials> interstitials;
    std::unique_ptr<::Varko::Tournament::TournamentController> tournament;
    std::unique_ptr<::Varko::Pyramid::PyramidController> pyramid;
    std::unique_ptr<::Varko::ConversionOffers::ConversionOfferController> conversionOffers;
    /// The offer-window scheduler's view of the other features' windows.
    std::unique_ptr<Core::OfferWindows> offerWindows;
    std::unique_ptr<::Varko::Offers::OfferController> offers;
    std::unique_ptr<::Varko::ContextualOffers::ContextualOffersController> contextualOffers;
    std::unique_ptr<::Varko::ContractOffers::ContractOfferController> contractOffers;
    std::unique_ptr<::Varko::CascadeOffers::CascadeOfferController> cascadeOffers;
    std::unique_ptr<Focus::FocusManager> focusManager;
    std::unique_ptr<::Varko::Journal::JournalList> journalList;
    std::unique_ptr<Achievements::AchievementList> achievementList;
    std::unique_ptr<Settings::GameSettings> gameSettings;
    std::unique_ptr<Ads::AdvEnergy> advEnergy;
    std::unique_ptr<Ads::AdvCoins> advCoins;
    std::unique_ptr<::Varko::DailyBonus::DailyBonusController> dailyBonus;
    std::unique_ptr<::Varko::DailyQuest::DailyQuestController> dailyQuest;
    std::unique_ptr<::Varko::MiniTournament::MiniTournamentController> miniTournament;
    /// The VIP mode as the HUD reads it.
    std::unique_ptr<Features::IPremiumMode> hudPremium;
    std::unique_ptr<Core::LoadingMonitor> loadingMonitor;
    std::unique_ptr<RateApp::RateAppController> rateApp;
    /// The player data's tools as the shield views read them.
    std::unique_ptr<Locations::IShieldTools> shieldTools;
    std::unique_ptr<Locations::LocationShieldList> locationShieldList;
    std::unique_ptr<Framework::InviteManager> inviteManager;
    std::unique_ptr<Leaderboard::LeaderboardController> leaderboard;
    /// The navigation as the challenges push their screens.
    std::unique_ptr<Features::IChallengeNavigation> challengeNavigation;
    std::unique_ptr<Challenge::ChallengesImpl> challenges;
    std::unique_ptr<::Varko::Competition::CompetitionManager> competitionManager;
    std::unique_ptr<::Varko::News::NewsCache> news;
    std::unique_ptr<::Varko::Questionnaire::QuestionnaireController> questionnaireController;
    std::unique_ptr<Core::GameSpeedupController> gameSpeedupController;
    std::unique_ptr<::Varko::Parrot::ParrotController> parrot;
    std::unique_ptr<::Varko::PiggyBank::PiggyBankActor> piggyBank;
    /// The piggy bank as the profile window and the session start read it; the pyramid's
    /// bonuses, the prize wheel and the slot machine's windows as the main menu opens them.
    std::unique_ptr<Features::IPiggyBank> piggyBankState;
    std::unique_ptr<Features::IPyramidBonuses> pyramidBonuses;
    std::unique_ptr<Features::IPrizeWheel> prizeWheel;
    std::unique_ptr<Features::IMenuWindows> menuWindows;
    std::unique_ptr<GameDirector> director;


    /// The feature contexts, one adapter per interface over the managers above; registered in
    /// `Framework::Contexts` while the context lives.
    std::unique_ptr<AdsContext> adsContext;
    std::unique_ptr<ProgressionContext> progressionContext;
    std::unique_ptr<NavigationContext> navigationContext;
    std::unique_ptr<LocationsContext> locationsContext;
    std::unique_ptr<MinigamesContext> minigamesContext;
    std::unique_ptr<ChallengesContext> challengesContext;
    std::unique_ptr<LeaderboardContext> leaderboardContext;
    std::unique_ptr<FastRepairContext> fastRepairContext;
    std::unique_ptr<BuildScreenContext> buildScreenContext;
    std::unique_ptr<MapContext> mapContext;
    std::unique_ptr<LocationRewardContext> locationRewardContext;
    std::unique_ptr<MinigameResultContext> minigameResultContext;
    std::unique_ptr<AttackScreenContext> attackScreenContext;
    std::unique_ptr<VipContext> vipContext;
    std::unique_ptr<HudContext> hudContext;
    std::unique_ptr<MenuContext> menuContext;
    std::unique_ptr<BonusContext> bonusContext;
    std::unique_ptr<ShopContext> shopContext;
    std::unique_ptr<OfferContext> offerContext;
    std::unique_ptr<PersonalEventContext> personalEventContext;
    std::unique_ptr<JackpotContext> jackpotContext;
    std::unique_ptr<BanditContext> banditContext;
    std::unique_ptr<CheatConsoleContext> cheatConsoleContext;

    KVOL::Notifications::NotificationsHandler* notificationsHandler = nullptr;
    Util::LoadingTimeTracker* tracker = nullptr;
    KVOL::AttributionTracker* attributionTracker = nullptr;
    KVOL::DeeplinkHandler* deepLinks = nullptr;
    std::vector<std::function<std::vector<GameReportHeader>()>> reportHeaderSources;
    /// Raised when the player's repair tools change (the advert-coins button follows it).
    Engine::Event<> repairToolsChanged;
    /// Raised when the link to the game server drops (the jackpot minigame's wait ends).
    Engine::Event<> connectionLost;
    /// Raised when the player's level changes (the slot screen's bet tiers follow it).
    Engine::Event<std::int32_t> levelChanged;
    Engine::SubscriptionId eventsLogSubscription = 0;
    bool googleGamesReported = false;
    bool facebookInitialized = false;
    /// Expires with the context, so a routine outliving it does nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Core
