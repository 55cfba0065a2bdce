/*
 * Gathers the client's managers into one object that owns them through unique_ptr fields and lends
 * them out as borrowed references or pointers. Code that runs once the managers exist uses the
 * reference getters. Scene components come through the view-context interfaces, whose OrNull
 * accessors let them ask earlier and test for null. Between some managers stand small interface
 * objects, also owned here, that show one manager to another feature in a narrower form. Init
 * fills the fields, a status value records the stage reached, and field order matters again at the
 * end, because C++ destroys members in reverse order of declaration.
 */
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
#include "widgets/ads/AdsViewContext.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "locations/attack/IAttackScreenContext.h"
#include "locations/attack/IMinigameResultContext.h"
#include "locations/build/IBuildScreenContext.h"
#include "locations/build/IFastRepairContext.h"
#include "locations/map/IMapContext.h"
#include "locations/map/rewards/ILocationRewardContext.h"
#include "hud/HudViewContext.h"
#include "slot/bonuses/views/BonusViewContext.h"
#include "slot/events/PersonalEventViewContext.h"
#include "slot/jackpot/views/JackpotViewContext.h"
#include "slot/machine/BanditViewContext.h"
#include "locations/model/ILocationsViewContext.h"
#include "slot/vip/VipViewContext.h"
#include "minigames/IMinigamesViewContext.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/leaderboard/ILeaderboardViewContext.h"
#include "shop/IShopViewContext.h"
#include "shop/offers/IOfferViewContext.h"
#include "core/views/framework/IViewContext.h"
#include "hud/navigation/NavigationViewContext.h"
#include "cheats/console/CheatConsoleContext.h"
#include "hud/menu/MenuViewContext.h"
#include "engine/Event.h"

namespace Engine {
// StartRoutine and RestartRoutine return this by value. A function may be declared with an
// incomplete return type, but defining or calling it needs the full class. RestartRoutine takes
// its hook by value too, so the hook does not depend on a variable of whoever called Restart.
class Routine;
// RoutineHostOrNull lends the host as a plain pointer, so navigation buttons have to accept null
// and must not delete it.
class RoutineHost;
// Only LoadData uses this template, as Task<void>. The declaration has to keep the same template
// parameters as the real one, otherwise the two conflict wherever both are seen.
template <typename T>
class Task;
}
namespace Varko {
// GameContext keeps the options as a const reference, not as a copy. The object passed to the
// constructor must therefore outlive the context, and a temporary would leave the reference
// dangling as soon as the constructor call ends.
struct GameOptions;
}
namespace Varko::Ads {
// AdvCoinsOrNull hands this out as Ads::IAdvReward*. A derived pointer converts to its base only
// where the derived class is complete, so that accessor is declared here without a body.
// AudioOrNull, by contrast, returns its field's own type and can be written inline with a forward
// declaration alone.
class AdvCoins;
// Views receive this through the same IAdvReward interface as AdvCoins, so one kind of button code
// can serve both rewards. Code that needs the concrete class has to use the AdvEnergy() getter
// instead.
class AdvEnergy;
// A view can reach the adverts in two ways: InterstitialsOrNull gives the manager itself and
// leaves the null check to the caller, while TriggerInterstitial takes only a placement and
// returns nothing, so its caller cannot learn from it whether an advert appeared.
class Interstitials;
class Offerwall;
// ShowRewardedVideo reports in two places: it returns a bool to the caller and passes a separate
// bool to onComplete. Code that reads just one of them sees half of the result.
class RewardedVideo;
}
namespace Varko::Analytics {
// Events() suits code that runs after Init has built the field. Code that may run earlier, such as
// error reporting during start-up, needs EventsOrNull(), which gives back the field as it is, null
// included.
class Events;
}
namespace Varko::Audio {
class AudioController;
}
namespace Varko::Client {
// The client field is declared third, behind only counters and externalStorage. Members are
// destroyed in reverse order, so the managers declared below it go first and can still reach the
// client from their own destructors. Moving the field down the list would take that away from each
// manager it passes.
class ServerClient;
}
namespace Varko::Services {
// GameContext has no field of this type: EnvironmentOrNull lends a const pointer to something the
// context does not own. Callers can read the environment through it but cannot change or delete
// it.
class MobileEnvironmentApi;
// The field comes directly after userInfoDirectory and facebookGraph, so the friends list is
// destroyed before both of them. Keep the three in this order if the friends list holds on to
// either.
class FacebookFriends;
// Owned through the interface type, so the unique_ptr deletes the object through a base pointer.
// That is defined behaviour only when the interface has a virtual destructor, and the same holds
// for the other interface-typed unique_ptr fields of GameContext. The graph has no getter and
// stays internal to the context.
class IFacebookGraph;
// A narrower view of userInfoManager. Its field is declared after the manager's, so at teardown
// the view goes first and does not outlive what it reads.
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
// Two accessors lead to the raid: ActionRaidOrNull gives the slot machine's views this interface,
// and RaidControllerOrNull gives the result windows the concrete Locations::ActionRaid. A method
// added to the concrete class alone is not visible through the first.
class IActionRaid;
class IMinigameNavigation;
class IBanditScreens;
// ShowChallengeRewardPopup takes the challenges by reference together with an id, so the caller
// decides which object the id belongs to and cannot pass null. CheatChallengesOrNull returns the
// same interface as a pointer, which may be null.
class IChallenges;
// The banditPlayer field holds this view of the player. It stands after player and before bandit,
// so teardown runs bandit, then the view, then the player, and no step leaves a later one pointing
// at a destroyed object.
class IPlayerEnergy;
// Given to the slot machine by BanditMiniTournamentOrNull, while MiniTournamentOrNull gives the
// challenge components the concrete controller. The slot machine therefore depends on this
// interface alone.
class IMiniTournament;
// The context stores the personal event by interface only and keeps no pointer to a concrete
// class. PersonalEvents() and PersonalEventsOrNull() can thus offer no more than the interface
// declares.
class IPersonalEvents;
// The promo field owns the promos through this interface and PromosOrNull returns it. The raw
// pointer promoController names the same object by its concrete class, so the two fields have to
// be set and cleared together. If promo alone were reset, PromoControllerOrNull would go on
// returning a dangling pointer.
class IPromoController;
class ITournamentState;
}
namespace Varko::Framework {
// The register's field is declared ahead of the managers and so is destroyed after them. Like the
// other classes held by unique_ptr, it must be complete where the constructor and destructor of
// GameContext are defined, because both may have to delete it. A new manager needs its header
// included there.
class ActorRegister;
class ILocationProgress;
// The modules map holds raw pointers by type and owns none of them. A map sorts by key, and the
// order of type_index values says nothing about when a module was registered, so moduleOrder keeps
// a separate sequence. Require reports through its bool result and writes the pointer it finds
// into its second argument, so test the bool before using the pointer.
class IModule;
class InviteManager;
// ScreenTimeOrNull and CheatScreenTimeOrNull return the same pointer to different interfaces, so
// whatever the console changes through it also affects the minigames' components.
class ScreenTimeManager;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}
namespace Varko::Navigation {
// NavigationManagerOrNull and NavigationOrNull return the same pointer: the first serves the
// navigation buttons and the second the main menu. Views that need just one destination have
// methods such as NavigateToField, NavigateToShuffle and NavigateBack, which spare them the null
// check and the manager's type.
class NavigationManager;
}
namespace Varko::Framework::Localization {
class LocalizationManager;
}
namespace Varko::Locations {
class FieldGiftManager;
// Declared between fieldItemManager and player. At teardown the player's data goes first, then
// this card total, then the manager it counts from, so each reader disappears before its source.
class FieldItemCards;
// The controller has a companion field, attackTarget, which shows only its random target. That
// view is declared straight after the controller and is therefore destroyed before it.
class ActionAttack;
class ActionRaid;
class FieldItemManager;
// Stands ahead of locationManager in the field list and so outlives it. Unlike the build screen's
// windows, which BuildPopUpsOrNull lends out, these have no accessor and stay between the context
// and its managers.
class ILocationPopUps;
// Placed directly before locationShieldList, which is destroyed first. No accessor gives the tools
// out; scene components get the shield list itself from LocationShieldListOrNull.
class IShieldTools;
class LocationManager;
class LocationShieldList;
}
namespace Varko::Features {
// One object, shopBonusHolder, serves two readers: the shop and, through ScoreBonusesOrNull, the
// challenge components. A change made to suit the shop reaches the score bonuses as well. The full
// registry is the separate bonusHolder field.
class IBonusHolder;
class IFieldItemManager;
// The context keeps the rewards by this interface, so the accessor can return the pointer inline
// without any conversion to a base class.
class ILocationDefenceRewards;
// Held in shopPlayerData, though FeaturePlayerDataOrNull lends the same object to views outside
// the shop. Do not shape it to the shop's needs alone.
class IPlayerData;
// ChallengeShopOrNull returns premiumShop, the object made for the VIP mode, so those two share
// one view of the shop. JackpotShopOrNull is a separate accessor with its own body, and a change
// to one does not by itself carry over to the other.
class IShop;
// Offers() and OffersOrNull() expose the trigger alone, and OfferController() exposes the whole
// controller. Two calls fire a trigger for a view: TriggerOffer returns nothing, and
// TriggerOfferSync returns a bool the caller can act on. The similarly named OfferTrigger is the
// value passed to them, not this interface.
class IOfferTrigger;
// ShopCatalogOrNull lends the catalogue as a const pointer, for reading only. Scene components get
// it through PriceCatalogOrNull instead, under the Framework::IPriceCatalog interface.
class IShopCatalog;
// MenuShopWindowsOrNull just calls ShopWindowsOrNull, so the main menu and the other features see
// null until the same moment and share one factory afterwards.
class IShopWindows;
// ShopShuffleOrNull forwards to MenuShuffleOrNull, so a change made for the menu reaches the shop
// too. ShuffleOrNull is the accessor that returns the concrete controller from its field.
class IShuffleController;
// Two similar fields are easily mixed up: varkoBoxController owns the controller, and varkoBox
// owns this interface view of it. The getter VarkoBox() returns the controller type, not the view,
// while MenuVarkoBoxOrNull returns the view.
class IVarkoBoxController;
}
namespace Varko::Bonuses {
class BonusHolder;
// The VIP mode appears in two forms. PremiumModeOrNull returns this class, while MenuPremiumOrNull
// and PremiumStateOrNull return hudPremium, an interface view whose field comes much later in the
// list. As the fields follow construction order, there is a stretch of Init in which the first is
// set and the other two still give null, so a check on one does not cover the other.
class PremiumMode;
}
namespace Varko::Framework::Users {
// Other features read the directory through two views, avatarUsers and userInfoDirectory. The
// first is declared before this manager and is destroyed after it; the second is declared after it
// and is destroyed before it. A change to either view's destructor has to respect that difference.
class UserInfoManager;
}
namespace Varko::VarkoWheel {
class VarkoWheelController;
}
namespace Varko::Collecting {
class CollectingController;
}
namespace Varko::Features {
// Owned in collectingNavigation, directly before the collecting controller, so the controller is
// destroyed first and its way to the screens lasts as long as it does.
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
// TournamentLeaguesOrNull returns a shared_ptr to const, unlike the accessors that lend raw
// pointers. A window that keeps it holds a table that stays alive even if the controller switches
// to another one, and nobody can edit the table through it. The pointer may still be empty.
class TournamentLeaguesDesc;
}
namespace Varko::Shuffle {
class ShuffleController;
}
namespace Varko::MiniTournament {
class MiniTournamentController;
}
namespace Varko::Challenge {
// Its field follows challengeNavigation, so the challenges go before the object they push screens
// with. The console sees them through the Features::IChallenges interface instead of this class.
class ChallengesImpl;
}
namespace Varko::Leaderboard {
// The leaderboard screen gets this class from LeaderboardOrNull. The main menu gets
// Features::ILeaderboards from MenuLeaderboardsOrNull, which has no inline body, because
// converting to an interface needs the complete class.
class LeaderboardController;
}
namespace Varko::Pyramid {
class PyramidController;
}
namespace Varko::Features {
// The playerHints field wraps the hint manager for features that need less than the whole of it,
// and HintsOrNull returns it to the build screen. It is declared well after hintManager, so early
// in Init the manager can be present while this view is still null.
class IHints;
class IChallengeNavigation;
}
namespace Varko::Jackpot {
// Jackpot views also wait on ConnectionLostOrNull. Despite its name, that accessor returns the
// address of an event stored inside the context, so it gives a usable pointer even before Init.
// The pointer ends with the context, and a view must not keep it any longer.
class PersonalJackpot;
}
namespace Varko::Bandit {
// The objects declared just before it, banditPlayer, promo and cheatBanditView, are what the slot
// machine reads, and they outlive it by their place in the list. Its views follow level changes
// through LevelChanged(), which returns the context's own event by reference and so works even
// while this manager is absent.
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
// Views that care about a single hint can pass its key to IsHintActive and follow
// HintChangedOrNull, whose event carries a string. HintManagerOrNull, MenuHintsOrNull and
// CheatHintsOrNull all return this one object, so the console acts on the live hints.
class HintManager;
// TutorialActive and TutorialOnPurchase let a view ask or notify without holding the manager.
// TutorialOrNull, MenuTutorialOrNull and CheatTutorialOrNull return the same pointer and leave the
// null check to the caller.
class TutorialManager;
}
namespace Varko::Player {
// PlayerEnergy, PlayerLevel and PlayerLevelScore return plain numbers, a snapshot of the moment of
// the call. A view that shows the level has to subscribe to LevelChanged to stay current, or read
// the value again.
class PlayerData;
}
namespace Varko::KVOL {
class AttributionTracker;
class DeeplinkHandler;
}
namespace Varko::KVOL::Notifications {
// PostGDPR receives the four late services as references, which cannot be null, and the context
// keeps them as raw pointers that start as null. It never deletes them. Code that runs before
// PostGDPR has to do without them.
class NotificationsHandler;
}
namespace Varko::Payments {
class IPurchaseManager;
// Declared directly before purchaseManager and so destroyed after it, which lets the purchases
// report revenue up to their own end. Neither of the two has an accessor: scene components reach
// buying through the shop.
class IRevenueAnalytics;
}
namespace Varko::RateApp {
class RateAppController;
}
namespace Varko::Settings {
class GameSettings;
}
namespace Varko::Shop {
// ShopControllerOrNull and CheatShopOrNull return this same object. The views the shop reads,
// shopPlayerData and shopBonusHolder, stand before it in the field list, and premiumShop, which
// wraps the shop, stands after it. The shop therefore goes after its wrapper and before its
// sources.
class ShopController;
}
namespace Varko::ContractOffers {
class ContractOfferController;
}
namespace Varko::Offers {
// Comes after offerWindows and is destroyed before it. OfferController() and CheatOffersOrNull()
// are the ways to this class; the progression's views receive only its trigger.
class OfferController;
}
namespace Varko::Promo {
class PromoController;
}
namespace Varko::ContextualOffers {
class ContextualOffersController;
}
namespace Varko::PiggyBank {
// A second field, piggyBankState, shows this class as Features::IPiggyBank to the profile window.
// Both sit near the end of the list, so a manager declared earlier finds them null while it is
// being constructed and must look them up later.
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
// The avatarImages field is a view of this manager for the avatar preloaders. It is declared later
// and destroyed earlier, so it does not outlive the images it reads.
class ExternalImagesManager;
// Second in the field list, so only counters outlives it. Managers declared below it can still
// write to the storage from their destructors.
class ExternalStorage;
class LogonHandler;
}
namespace Varko::Util {
class IAvatarImages;
class IAvatarUserDirectory;
// Tracker() depends on PostGDPR just as the notification getter does: the pointer starts as null
// and is handed over there. The context does not own the tracker.
class LoadingTimeTracker;
}
namespace Varko::Vibration {
class VibrationController;
}
namespace Varko::Features {
class IPiggyBank;
// The context already owns a view of this type in attackTarget, and the accessor
// RandomAttackTargetOrNull lends the interface to the revenge window, so that window does not
// depend on the attack controller's class.
class IRandomAttackTarget;
// The menu takes the wheel itself from PrizeWheelOrNull, while the shop calls ShowPrizeWheel and
// gets back a bool. The shop's route needs neither the interface nor a null check.
class IPrizeWheel;
class IPyramidBonuses;
class IMenuWindows;
}
namespace Varko::Journal {
// JournalListOrNull and MenuJournalOrNull return the same list. Its field comes far behind
// journalPopUps, so for part of Init the journal's windows exist without the list, and code that
// needs both must check both.
class JournalList;
}
namespace Varko::Journal::View {
// Declared before actionRaid and actionAttack, which open windows of the journal, so it outlives
// the two of them at teardown.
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
// Sits directly before bandit, which reads the console's forced location through it. Destroying
// the slot machine first keeps that link valid to the end.
class CheatBanditView;
}
namespace Varko::Core {

// The getters are const but return a non-const reference, because a const unique_ptr still gives
// access to a mutable object. Holding a const GameContext therefore does not stop a caller from
// changing the queue or another manager.
class ActionQueue;
class ConfigManager;
// The first manager field, and so the last manager to be destroyed. Its getter is called
// GetCounters, which leaves the plain name Counters free to mean the type inside the class. A
// getter named Counters would hide it, as Timers() does with Core::Timers, which has to be written
// in full.
class Counters;
// The last of the manager fields, which makes it the first manager to be destroyed, while the
// others still exist. A manager added after it would lose that guarantee towards the director.
// DirectorOrNull serves code that may run before the director is made.
class GameDirector;
class GameSpeedupController;
class LoadingMonitor;
// Passed to Init by reference and kept as a raw pointer, so the caller owns the buffer and has to
// keep it alive as long as the context uses it. Before Init the pointer is null.
class LogBuffer;
// Stands right before the offers field, so the scheduler's view of other features' windows is
// still there when the offer controller is destroyed.
class OfferWindows;
// Not owned, like the log buffer. CheatLogStatsOrNull returns the pointer as const, so the console
// can show the figures but not alter them, and gets null before Init.
class LogStats;
// The console receives this as a pointer to const from CheatPeerInfoOrNull, while PeerInfo() gives
// other callers a reference they can write through. To change what the game reports about itself,
// the console has its own methods, such as CheatSetVersionSuffix.
class PeerInfo;
// Four context interfaces lend this one factory under different names: PopUpFactoryOrNull,
// MenuPopUpFactoryOrNull, ChallengesPopUpFactoryOrNull and CheatPopUpFactoryOrNull. A different
// factory for one group of views would mean changing that accessor alone.
class PopUpFactory;
// Declared ahead of actionQueue and the feature managers, so the timers are still there while
// those are destroyed. TimersOrNull lends them to views, which must not keep the pointer beyond
// the life of the context.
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
/// Made once by `Game`, before the first scene loads; main thread only.
class GameContext final : public Framework::IRequire,
                          public IGameReportHeaders,
                          public Framework::IViewContext,
                          public Framework::IWidgetContext,
                          public Ads::IAdsViewContext,
                          public Tutorial::IProgressionViewContext,
                          public Navigation::INavigationViewContext,
                          public Locations::ILocationsViewContext,
                          public Minigames::IMinigamesViewContext,
                          public Challenges::IChallengesViewContext,
                          public Leaderboard::ILeaderboardViewContext,
                          public Locations::IFastRepairContext,
                          public Locations::IBuildScreenContext,
                          public Locations::IMapContext,
                          public Locations::ILocationRewardContext,
                          public Locations::IMinigameResultContext,
                          public Locations::IAttackScreenContext,
                          public Bonuses::IVipViewContext,
                          public Hud::IHudViewContext,
                          public Hud::IMenuViewContext,
                          public Bonuses::IBonusViewContext,
                          public Shop::IShopViewContext,
                          public Offers::IOfferViewContext,
                          public Bandit::IPersonalEventViewContext,
                          public Jackpot::IJackpotViewContext,
                          public Bandit::IBanditViewContext,
                          public Cheats::ICheatConsoleContext {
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
    [[nodiscard]] Features::IShopWindows* ShopWindowsOrNull() const override;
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
        // Null until Init has made the localization manager, so a text component that wakes
        // earlier has to cope without it.
        return localizationManager.get();
    }
    [[nodiscard]] Effects::EffectSystem* EffectSystemOrNull() override { return effectSystem.get(); }
    // The advertising views' managers, the hints and the repair tools; the locations are slots.
    [[nodiscard]] Ads::RewardedVideo* RewardedVideoOrNull() override { return rewardedVideo.get(); }
    [[nodiscard]] Ads::Offerwall* OfferwallOrNull() override { return offerwall.get(); }
    [[nodiscard]] Ads::IAdvReward* AdvCoinsOrNull() override;
    [[nodiscard]] Ads::IAdvReward* AdvEnergyOrNull() override;
    [[nodiscard]] bool IsHintActive(std::string_view key) override;
    [[nodiscard]] Engine::Event<const std::string&>* HintChangedOrNull() override;
    void FillLocationInputs(Ads::AdvCoinsButtonInputs& inputs) override;
    [[nodiscard]] Engine::Event<>* RepairToolsChangedOrNull() override;
    // What the progression's scene components reach.
    [[nodiscard]] ::Varko::Tutorial::TutorialManager* TutorialOrNull() override { return tutorial.get(); }
    [[nodiscard]] ::Varko::Tutorial::HintManager* HintManagerOrNull() override { return hintManager.get(); }
    [[nodiscard]] Core::ActionQueue* ActionQueueOrNull() override { return actionQueue.get(); }
    [[nodiscard]] ::Varko::Player::PlayerData* PlayerOrNull() override { return player.get(); }
    [[nodiscard]] Features::IOfferTrigger* OffersOrNull() override;
    // What the VIP's scene components reach (the hints above).
    [[nodiscard]] Bonuses::PremiumMode* PremiumModeOrNull() override { return premiumMode.get(); }
    [[nodiscard]] Features::ILocationDefenceRewards* LocationDefenceRewardsOrNull() override {
        // The pointer is borrowed. It stays null until the rewards view is made, which by field
        // order comes just after premiumMode, so a VIP button can find the mode present and the
        // rewards still absent.
        return locationDefenceRewards.get();
    }
    [[nodiscard]] bool TutorialActive() override;
    [[nodiscard]] std::int32_t EnergyBaseMaxNum() override;
    [[nodiscard]] std::int32_t ShieldsBaseMaxNum() override;
    // The navigation buttons' manager and host.
    [[nodiscard]] Navigation::NavigationManager* NavigationManagerOrNull() override { return navigationManager.get(); }
    [[nodiscard]] Engine::RoutineHost* RoutineHostOrNull() override;
    [[nodiscard]] Core::PopUpFactory* PopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] ::Varko::DailyQuest::DailyQuestController* DailyQuestOrNull() override { return dailyQuest.get(); }
    [[nodiscard]] ::Varko::DailyBonus::DailyBonusController* DailyBonusOrNull() override { return dailyBonus.get(); }
    [[nodiscard]] Services::ExternalStorage* ExternalStorageOrNull() override { return externalStorage.get(); }
    [[nodiscard]] ::Varko::Journal::JournalList* JournalListOrNull() override { return journalList.get(); }
    [[nodiscard]] Achievements::AchievementList* AchievementListOrNull() override { return achievementList.get(); }
    [[nodiscard]] ::Varko::News::NewsCache* NewsOrNull() override { return news.get(); }
    [[nodiscard]] ::Varko::Questionnaire::QuestionnaireController* QuestionnaireOrNull() override {
        // The questionnaire's field is among the last in the list. Null here is normal for most of
        // Init, even when news, one field earlier, is already available.
        return questionnaireController.get();
    }
    [[nodiscard]] Profiles::ProfileManager* ProfileManagerOrNull() override { return profileManager.get(); }
    [[nodiscard]] Features::IPiggyBank* ProfilePiggyBankOrNull() override { return piggyBankState.get(); }
    [[nodiscard]] Features::IRandomAttackTarget* RandomAttackTargetOrNull() override;

    // What the developer console reaches.
    [[nodiscard]] Client::ServerClient* CheatClientOrNull() override { return client.get(); }
    [[nodiscard]] const Core::PeerInfo* CheatPeerInfoOrNull() override { return peerInfo.get(); }
    [[nodiscard]] ::Varko::Bandit::BanditManager* CheatBanditOrNull() override { return bandit.get(); }
    [[nodiscard]] Features::IChallenges* CheatChallengesOrNull() override;
    [[nodiscard]] Locations::LocationManager* CheatLocationsOrNull() override { return locationManager.get(); }
    [[nodiscard]] const Core::LogStats* CheatLogStatsOrNull() override { return logStats; }
    [[nodiscard]] Framework::Bundles::BundleManager* CheatBundlesOrNull() override { return bundleManager.get(); }
    [[nodiscard]] Framework::Localization::LocalizationManager* CheatLocalizationOrNull() override {
        // The same manager as LocalizationOrNull returns, not a copy for the console, so a
        // language change made there applies to the running game.
        return localizationManager.get();
    }
    [[nodiscard]] Core::GameSpeedupController* CheatSpeedupOrNull() override { return gameSpeedupController.get(); }
    [[nodiscard]] Core::PopUpFactory* CheatPopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] Framework::ScreenTimeManager* CheatScreenTimeOrNull() override { return screenTimeManager.get(); }
    [[nodiscard]] Features::IScreenNavigation* CheatNavigationOrNull() override;
    [[nodiscard]] Shop::ShopController* CheatShopOrNull() override { return shop.get(); }
    [[nodiscard]] ::Varko::Offers::OfferController* CheatOffersOrNull() override { return offers.get(); }
    [[nodiscard]] ::Varko::CascadeOffers::CascadeOfferController* CheatCascadeOrNull() override { return cascadeOffers.get(); }
    [[nodiscard]] ::Varko::Tutorial::TutorialManager* CheatTutorialOrNull() override { return tutorial.get(); }
    [[nodiscard]] ::Varko::Tutorial::HintManager* CheatHintsOrNull() override { return hintManager.get(); }
    [[nodiscard]] Effects::EffectSystem* CheatEffectsOrNull() override { return effectSystem.get(); }
    [[nodiscard]] Settings::GameSettings* CheatSettingsOrNull() override { return gameSettings.get(); }
    [[nodiscard]] Ads::RewardedVideo* CheatRewardedVideoOrNull() override { return rewardedVideo.get(); }
    [[nodiscard]] GoogleGames::GoogleGamesManager* CheatGoogleGamesOrNull() override { return googleGamesManager.get(); }
    [[nodiscard]] Services::ExternalStorage* CheatStorageOrNull() override { return externalStorage.get(); }
    [[nodiscard]] std::string CheatVersion() override;
    [[nodiscard]] std::int64_t CheatMyId() override;
    [[nodiscard]] std::int64_t CheatEnvironmentUserId() override;
    [[nodiscard]] bool CheatDeveloperBuild() override;
    [[nodiscard]] std::string CheatDeveloperHost() override;
    void CheatSetConnection(const std::optional<Cheats::CheatConnection>& connection) override;
    void CheatSetTokenOverride(std::string token) override;
    void CheatSetReferrerId(const std::string& id) override;
    void CheatSetVersionSuffix(const std::string& suffix) override;
    void CheatRestart() override;
    void CheatQuit() override;
    void NavigateToPyramidInvite() override;
    void NavigateToAchievements() override;
    // What the HUD's main menu reaches.
    [[nodiscard]] Navigation::NavigationManager* NavigationOrNull() override { return navigationManager.get(); }
    [[nodiscard]] Core::PopUpFactory* MenuPopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] Core::ActionQueue* MenuActionQueueOrNull() override { return actionQueue.get(); }
    [[nodiscard]] ::Varko::Player::PlayerData* MenuPlayerOrNull() override { return player.get(); }
    [[nodiscard]] ::Varko::Tutorial::TutorialManager* MenuTutorialOrNull() override { return tutorial.get(); }
    [[nodiscard]] ::Varko::Tutorial::HintManager* MenuHintsOrNull() override { return hintManager.get(); }
    [[nodiscard]] ::Varko::Journal::JournalList* MenuJournalOrNull() override { return journalList.get(); }
    [[nodiscard]] ::Varko::Journal::View::JournalPopUps* JournalPopUpsOrNull() override { return journalPopUps.get(); }
    [[nodiscard]] Achievements::AchievementList* MenuAchievementsOrNull() override { return achievementList.get(); }
    [[nodiscard]] Profiles::ProfileManager* MenuProfileManagerOrNull() override { return profileManager.get(); }
    [[nodiscard]] Features::IVarkoBoxController* MenuVarkoBoxOrNull() override { return varkoBox.get(); }
    [[nodiscard]] Features::IPyramidBonuses* PyramidBonusesOrNull() override { return pyramidBonuses.get(); }
    [[nodiscard]] Features::IPrizeWheel* PrizeWheelOrNull() override { return prizeWheel.get(); }
    [[nodiscard]] Features::IMenuWindows* MenuWindowsOrNull() override { return menuWindows.get(); }
    [[nodiscard]] Features::IShopWindows* MenuShopWindowsOrNull() override { return ShopWindowsOrNull(); }
    [[nodiscard]] Features::IPremiumMode* MenuPremiumOrNull() override { return hudPremium.get(); }
    [[nodiscard]] Features::IShuffleController* MenuShuffleOrNull() override;
    [[nodiscard]] Features::ILeaderboards* MenuLeaderboardsOrNull() override;
    // What the leaderboard screen and its buttons reach.
    [[nodiscard]] Leaderboard::LeaderboardController* LeaderboardOrNull() override { return leaderboard.get(); }
    [[nodiscard]] bool IsFacebookLoggedIn() override;
    void LoginToFacebook() override;
    [[nodiscard]] Locations::LocationShieldList* LocationShieldListOrNull() override { return locationShieldList.get(); }
    [[nodiscard]] Locations::LocationManager* LocationManagerOrNull() override { return locationManager.get(); }
    [[nodiscard]] Features::IPlayerData* FeaturePlayerDataOrNull() override { return shopPlayerData.get(); }
    [[nodiscard]] Core::ConfigManager* ConfigManagerOrNull() override { return configManager.get(); }
    // What the build screen reaches (the managers above as well).
    [[nodiscard]] Locations::FieldItemManager* FieldItemManagerOrNull() override { return fieldItemManager.get(); }
    [[nodiscard]] Features::IHints* HintsOrNull() override { return playerHints.get(); }
    [[nodiscard]] Core::GameSpeedupController* GameSpeedupOrNull() override { return gameSpeedupController.get(); }
    [[nodiscard]] Locations::IBuildPopUps* BuildPopUpsOrNull() override { return buildPopUps.get(); }
    void TutorialOnPurchase() override;
    bool TriggerOfferSync(Features::OfferTrigger trigger) override;
    void SetMenuHeaderState(bool shown) override;
    void HideHintObject(Engine::GameObject& bubble) override;
    // What the world map reaches (the timers below as well).
    void NavigateToField() override;
    void TriggerOffer(Features::OfferTrigger trigger) override;
    void ShowLockedLocationPopup() override;
    void ShowDefendedLocationBonusAwaitPopup(std::int32_t locationId, std::function<void()> onEnterLocation) override;
    void SetHintObjectShown(Engine::GameObject& marker, bool shown) override;
    // What the attack and raid result windows reach (the premium state, the rewarded video and
    // the interstitials are elsewhere in this list).
    [[nodiscard]] Locations::ActionAttack* AttackControllerOrNull() override { return actionAttack.get(); }
    [[nodiscard]] Locations::ActionRaid* RaidControllerOrNull() override { return actionRaid.get(); }
    void ShowVipOffer(std::function<void()> onComplete) override;
    void ShowRaidResultPopup(bool perfectRaid) override;
    // What the attack screen and its friends window reach.
    [[nodiscard]] std::int64_t PlayerLevelScore() override;
    [[nodiscard]] bool HasFriendsPermission() override;
    void AddFriendsPermission() override;
    [[nodiscard]] Services::FacebookFriends* FacebookFriendsOrNull() override { return facebookFriends.get(); }
    void SocialLoginFacebook() override;
    void ShowAttackResultPopup() override;
    void ShowAttackFriendsPopup() override;
    void ShowLoginFacebookSuggwstion() override;
    void ShowRevengePopup() override;
    void ChangeSortingLayerRecursive(Engine::GameObject& root, std::string_view from, std::string_view to) override;
    // What the minigames' scene components reach.
    [[nodiscard]] VarkoBox::VarkoBoxController* VarkoBoxControllerOrNull() override { return varkoBoxController.get(); }
    [[nodiscard]] Shop::ShopController* ShopControllerOrNull() override { return shop.get(); }
    [[nodiscard]] ::Varko::VarkoWheel::VarkoWheelController* VarkoWheelControllerOrNull() override { return varkoWheelController.get(); }
    [[nodiscard]] ::Varko::CardsWheel::CardsWheelActor* CardsWheelOrNull() override { return cardsWheel.get(); }
    [[nodiscard]] ::Varko::Parrot::ParrotController* ParrotOrNull() override { return parrot.get(); }
    [[nodiscard]] Framework::ScreenTimeManager* ScreenTimeOrNull() override { return screenTimeManager.get(); }
    [[nodiscard]] ::Varko::Shuffle::ShuffleController* ShuffleOrNull() override { return shuffle.get(); }
    [[nodiscard]] ::Varko::Collecting::CollectingController* CollectingOrNull() override { return collecting.get(); }
    [[nodiscard]] ::Varko::Pyramid::PyramidController* PyramidOrNull() override { return pyramid.get(); }
    [[nodiscard]] Framework::InviteManager* InviteManagerOrNull() override { return inviteManager.get(); }
    [[nodiscard]] const Services::MobileEnvironmentApi* EnvironmentOrNull() override;
    bool ShowRewardedVideo(Ads::RewardVideoPlacement placement, std::function<void(bool)> onComplete) override;
    // What the shop's scene components reach.
    [[nodiscard]] ::Varko::ContractOffers::ContractOfferController* ContractOffersOrNull() override { return contractOffers.get(); }
    [[nodiscard]] ::Varko::Promo::PromoController* PromoControllerOrNull() override { return promoController; }
    [[nodiscard]] ::Varko::ContextualOffers::ContextualOffersController* ContextualOffersOrNull() override {
        // Lends the field without passing ownership. It is filled after offers in the field order,
        // so having an offer controller does not prove that this one exists.
        return contextualOffers.get();
    }
    [[nodiscard]] ::Varko::PiggyBank::PiggyBankActor* PiggyBankOrNull() override { return piggyBank.get(); }
    bool ShowPrizeWheel() override;
    bool ShowBonusInfoPopup(BrisenKovald::Enums::BonusType type) override;
    [[nodiscard]] Features::IShuffleController* ShopShuffleOrNull() override { return MenuShuffleOrNull(); }
    void TriggerInterstitial(Ads::InterstitialPlacement placement) override;
    // What the offer windows reach.
    [[nodiscard]] std::optional<std::vector<BrisenKovald::Server::ItemOrBonus>> LinkRewardOrNull() override;
    // (the Facebook log-in is the attack screen's, above)
    void NavigateToShuffle() override;
    // What the challenges' and competitions' scene components reach.
    [[nodiscard]] ::Varko::Tournament::TournamentController* TournamentOrNull() override { return tournament.get(); }
    [[nodiscard]] std::shared_ptr<const ::Varko::Tournament::TournamentLeaguesDesc> TournamentLeaguesOrNull() override;
    [[nodiscard]] ::Varko::MiniTournament::MiniTournamentController* MiniTournamentOrNull() override { return miniTournament.get(); }
    [[nodiscard]] Features::IPersonalEvents* PersonalEventsOrNull() override { return personalEvents.get(); }
    // What the jackpot's views reach (the configuration, the queue, the pop-ups, the adverts and
    // the bonuses are above).
    [[nodiscard]] Jackpot::PersonalJackpot* JackpotControllerOrNull() override { return jackpotController.get(); }
    [[nodiscard]] Features::IShop* JackpotShopOrNull() override;
    [[nodiscard]] Engine::GameObject* PlaceForBonusOrNull(const BrisenKovald::Server::ItemOrBonus* reward) override;
    [[nodiscard]] Engine::Event<>* ConnectionLostOrNull() override { return &connectionLost; }
    [[nodiscard]] Framework::Users::UserInfoManager* UserInfoManagerOrNull() override { return userInfoManager.get(); }
    [[nodiscard]] Core::PopUpFactory* ChallengesPopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] Features::IShop* ChallengeShopOrNull() override { return premiumShop.get(); }
    [[nodiscard]] Competition::CompetitionManager* CompetitionManagerOrNull() override { return competitionManager.get(); }
    [[nodiscard]] Features::IBonusHolder* ScoreBonusesOrNull() override { return shopBonusHolder.get(); }
    [[nodiscard]] Features::IPromoController* PromosOrNull() override { return promo.get(); }
    void NavigateBack() override;
    // What the HUD's bars and level panel reach (the player data and the shop windows are above).
    [[nodiscard]] Features::IPremiumMode* PremiumStateOrNull() override { return hudPremium.get(); }
    bool TryShowLevelUpPopup(std::function<void(bool)> callBack) override;
    void ShowChallengeRewardPopup(Features::IChallenges& challenges, Features::ChallengeId id) override;
    // What the bonus views reach (the pop-up factory and the player's tools are above).
    [[nodiscard]] Bonuses::BonusHolder* BonusHolderOrNull() override { return bonusHolder.get(); }
    [[nodiscard]] Core::Timers* TimersOrNull() override { return timers.get(); }
    [[nodiscard]] std::vector<BrisenKovald::Enums::BanditSlot> MainBanditSlots() override;
    // The personal-event bar and its windows reach the personal event above and the pop-up factory.

    // Bandit::IBanditViewContext
    [[nodiscard]] Features::IActionRaid* ActionRaidOrNull() override;
    [[nodiscard]] ::Varko::Bandit::BanditManager* BanditOrNull() override { return bandit.get(); }
    [[nodiscard]] Core::GameSpeedupController* SpeedupOrNull() override { return gameSpeedupController.get(); }
    [[nodiscard]] Ads::Interstitials* InterstitialsOrNull() override { return interstitials.get(); }
    [[nodiscard]] std::int32_t PlayerEnergy() override;
    [[nodiscard]] std::int32_t PlayerLevel() override;
    [[nodiscard]] Engine::Event<std::int32_t>& LevelChanged() override { return levelChanged; }
    [[nodiscard]] Features::IMiniTournament* BanditMiniTournamentOrNull() override;

    // Modules and report ---------------------------------------------------------------------------------
    bool Require(std::type_index type, Framework::IModule*& module) override;
    using Framework::IRequire::Require;
    [[nodiscard]] Sequence<GameReportHeader> GameReportHeaders() const override;

private:
    void CheckStatus(GameContextStatus expected) const;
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
