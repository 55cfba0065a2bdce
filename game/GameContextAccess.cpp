/*
 * Hands the game's shared services to the rest of the program from one object that holds them as
 * members. RegisterContexts builds narrower view contexts from those members and publishes them
 * under interface types, while the getters give direct references to single services. Callers that
 * can cope with a missing service use the OrNull methods or the lookup by type, which report
 * absence instead of going through Required or throwing. GameReportHeaders reads the same members
 * to assemble a diagnostic list, testing the ones that may be unset so that a report can be built
 * from a partly filled context.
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
#include "challenges/competition/CompetitionManager.h"
#include "challenges/leaderboard/LeaderboardController.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "challenges/tournament/TournamentController.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/config/PeerInfo.h"
#include "core/counters/Counters.h"
#include "core/diagnostics/LogBuffer.h"
#include "core/diagnostics/LogStats.h"
#include "core/failures/GamePanicException.h"
#include "core/features/IOfferTrigger.h"
#include "core/features/IPersonalEvents.h"
#include "core/features/IPromoController.h"
#include "core/speedup/GameSpeedupController.h"
#include "core/timers/Timers.h"
#include "core/timers/Timestamps.h"
#include "core/views/focus/FocusManager.h"
#include "core/views/framework/Contexts.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "game/Game.h"
#include "game/GameDirector.h"
#include "game/Required.h"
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
#include "locations/model/FieldGiftManager.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/LocationManager.h"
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
#include "popups/factory/PopUpFactory.h"
#include "progression/achievements/AchievementList.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "progression/journal/JournalList.h"
#include "progression/journal/view/JournalPopUps.h"
#include "progression/news/NewsCache.h"
#include "progression/player/PlayerData.h"
#include "progression/profiles/ProfileManager.h"
#include "progression/questionnaire/QuestionnaireController.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "widgets/users/UserInfoManager.h"
#include "services/ads/Interstitials.h"
#include "services/ads/Offerwall.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Events.h"
#include "services/audio/AudioController.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/friends/FacebookFriends.h"
#include "services/images/ExternalImagesManager.h"
#include "services/invites/InviteManager.h"
#include "services/logon/LogonHandler.h"
#include "services/publisher/AttributionTracker.h"
#include "services/push/NotificationsHandler.h"
#include "services/rateapp/RateAppController.h"
#include "services/screentime/ScreenTimeManager.h"
#include "services/settings/GameSettings.h"
#include "services/social/GoogleGamesManager.h"
#include "services/vibration/VibrationController.h"
#include "shop/cascade/CascadeOfferController.h"
#include "shop/catalog/ShopController.h"
#include "shop/contracts/ContractOfferController.h"
#include "shop/offers/ContextualOffersController.h"
#include "shop/offers/ConversionOfferController.h"
#include "shop/offers/OfferController.h"
#include "shop/piggybank/PiggyBankActor.h"
#include "shop/windows/ShopPopupFactory.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/machine/BanditManager.h"
#include "slot/vip/PremiumMode.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Core {

namespace Bundles = Framework::Bundles;

namespace {

// Turns engine ticks into UTC text with one decimal of a second. The arithmetic is done in whole
// tenths, and finer detail is cut off, not rounded. For example, 12345 tenths after the Unix epoch
// split into 1234 seconds and the digit 5, which gives "1970-01-01 00:20:34.5".
std::string FormatUtc(std::int64_t ticks) {
    // Ticks count from the engine's own origin, so the Unix epoch has to be subtracted before
    // time_t can be used. Dividing once to tenths lets the seconds and the decimal digit come from
    // the same number, so they cannot disagree at a second boundary.
    const std::int64_t unixTenths = (ticks - Engine::Time::UnixEpochTicks) / (Engine::Time::TicksPerSecond / 10);
    const std::time_t seconds = static_cast<std::time_t>(unixTenths / 10);
    std::tm utc{};
    // gmtime_r fills the caller's own struct, so concurrent calls do not share the static buffer
    // that plain gmtime uses. It also applies no local time zone, which keeps the text in UTC.
    gmtime_r(&seconds, &utc);
    // The pattern yields 19 characters for a four-digit year, plus the terminator, so 32 leaves
    // room to spare. strftime has no field for fractions, which is why the tenth is appended
    // separately.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return std::string(text) + "." + std::to_string(unixTenths % 10);
}

}  // namespace

// Creates each view context, keeps it in a member and then registers it under the interface its
// users ask for. Creation has to come before registration because the new pointer is dereferenced
// there. The service members are passed on as they are held, without Required, so this method does
// no null check of its own on them. Running it again would replace every context held here and
// release the earlier objects, so references to those must not outlive a second call.
void GameContext::RegisterContexts() {
    using Framework::Contexts;
    // These two interfaces are served by the GameContext itself, so no helper object is made for
    // them and the registered object lives exactly as long as this one.
    Contexts::Register<Framework::IRequire>(*this);
    Contexts::Register<Framework::IWidgetContext>(*this);
    adsContext = std::make_unique<AdsContext>(hintManager, locationManager, player, rewardedVideo, offerwall, advEnergy,
                                              advCoins, repairToolsChanged);
    Contexts::Register<Ads::IAdsViewContext>(*adsContext);
    progressionContext = std::make_unique<ProgressionContext>(
        externalStorage, actionQueue, hintManager, popUpFactory, profileManager, navigationManager, player,
        attackTarget, tutorial, offers, journalList, achievementList, dailyBonus, dailyQuest, news,
        questionnaireController, piggyBankState);
    Contexts::Register<Tutorial::IProgressionViewContext>(*progressionContext);
    // One object serves both navigation interfaces, so whatever state it holds is common to the
    // view side and the button side. Splitting it into two objects would break that sharing.
    navigationContext = std::make_unique<NavigationContext>(navigationManager);
    Contexts::Register<Navigation::INavigationViewContext>(*navigationContext);
    Contexts::Register<Navigation::INavigationButtonContext>(*navigationContext);
    locationsContext = std::make_unique<LocationsContext>(configManager, locationShieldList);
    Contexts::Register<Locations::ILocationsViewContext>(*locationsContext);
    // The argument order must match the constructor. When a service is added, change the
    // constructor and this call together, since the long list makes a swapped pair hard to spot by
    // eye.
    minigamesContext = std::make_unique<MinigamesContext>(
        timers, popUpFactory, navigationManager, shuffle, varkoBoxController, shopPlayerData, shop, screenTimeManager,
        playerHints, varkoWheelController, cardsWheel, collecting, tutorial, rewardedVideo, interstitials, pyramid,
        hudPremium, inviteManager, parrot, director);
    Contexts::Register<Minigames::IMinigamesViewContext>(*minigamesContext);
    challengesContext = std::make_unique<ChallengesContext>(
        configManager, popUpFactory, navigationManager, userInfoManager, shopBonusHolder, premiumShop,
        screenTimeManager, promo, personalEvents, interstitials, tournament, miniTournament, competitionManager);
    Contexts::Register<Challenges::IChallengesViewContext>(*challengesContext);
    leaderboardContext = std::make_unique<LeaderboardContext>(logonHandler, profileManager, leaderboard);
    Contexts::Register<Leaderboard::ILeaderboardViewContext>(*leaderboardContext);
    fastRepairContext = std::make_unique<FastRepairContext>(locationManager, shopPlayerData, shop);
    Contexts::Register<Locations::IFastRepairContext>(*fastRepairContext);
    buildScreenContext = std::make_unique<BuildScreenContext>(
        counters, configManager, actionQueue, hintManager, navigationManager, buildPopUps, locationManager,
        fieldItemManager, shopPlayerData, screenTimeManager, playerHints, tutorial, offers, gameSpeedupController);
    Contexts::Register<Locations::IBuildScreenContext>(*buildScreenContext);
    mapContext = std::make_unique<MapContext>(timers, popUpFactory, navigationManager, offers);
    Contexts::Register<Locations::IMapContext>(*mapContext);
    locationRewardContext = std::make_unique<LocationRewardContext>(popUpFactory, locationManager, shopPlayerData, shop,
                                                                    promo, rewardedVideo, gameSpeedupController);
    Contexts::Register<Locations::ILocationRewardContext>(*locationRewardContext);
    minigameResultContext = std::make_unique<MinigameResultContext>(popUpFactory, actionRaid, actionAttack,
                                                                    rewardedVideo, interstitials, hudPremium);
    Contexts::Register<Locations::IMinigameResultContext>(*minigameResultContext);
    attackScreenContext = std::make_unique<AttackScreenContext>(logonHandler, popUpFactory, profileManager, player,
                                                                facebookFriends, journalPopUps);
    Contexts::Register<Locations::IAttackScreenContext>(*attackScreenContext);
    vipContext = std::make_unique<VipContext>(hintManager, player, premiumMode, locationDefenceRewards, tutorial);
    Contexts::Register<Bonuses::IVipViewContext>(*vipContext);
    hudContext = std::make_unique<HudContext>(actionQueue, popUpFactory, player, shop, hudPremium, director);
    Contexts::Register<Hud::IHudViewContext>(*hudContext);
    // The menu receives varkoBox, while the minigames and shop contexts receive
    // varkoBoxController. These are separate members, so one cannot stand in for the other when
    // arguments are edited.
    menuContext = std::make_unique<MenuContext>(actionQueue, hintManager, popUpFactory, profileManager,
                                                navigationManager, shuffle, varkoBox, player, shop, journalPopUps,
                                                tutorial, journalList, achievementList, hudPremium, leaderboard,
                                                pyramidBonuses, prizeWheel, menuWindows);
    Contexts::Register<Hud::IMenuViewContext>(*menuContext);
    bonusContext = std::make_unique<BonusContext>(timers, popUpFactory, bonusHolder, shopPlayerData, bandit);
    Contexts::Register<Bonuses::IBonusViewContext>(*bonusContext);
    // This takes promoController, whereas the challenges, location reward and jackpot contexts
    // take promo. The two are distinct members despite the similar names.
    shopContext = std::make_unique<ShopContext>(shop, timers, popUpFactory, shuffle, promoController,
                                                varkoWheelController, contextualOffers, contractOffers, piggyBank,
                                                varkoBoxController, bonusHolder);
    Contexts::Register<Shop::IShopViewContext>(*shopContext);
    offerContext = std::make_unique<OfferContext>(profileManager, navigationManager, player);
    Contexts::Register<Offers::IOfferViewContext>(*offerContext);
    personalEventContext = std::make_unique<PersonalEventContext>(popUpFactory, personalEvents);
    Contexts::Register<Bandit::IPersonalEventViewContext>(*personalEventContext);
    jackpotContext =
        std::make_unique<JackpotContext>(configManager, actionQueue, popUpFactory, bonusHolder, jackpotController,
                                         premiumShop, promo, playerHints, rewardedVideo, connectionLost);
    Contexts::Register<Jackpot::IJackpotViewContext>(*jackpotContext);
    // connectionLost goes to this context and to the jackpot context above, so a change to that
    // member's type affects both constructors.
    banditContext =
        std::make_unique<BanditContext>(actionQueue, hintManager, popUpFactory, bonusHolder, player, screenTimeManager,
                                        actionRaid, bandit, personalEvents, playerHints, tutorial, interstitials,
                                        offers, miniTournament, gameSpeedupController, connectionLost, levelChanged);
    Contexts::Register<Bandit::IBanditViewContext>(*banditContext);
    cheatConsoleContext = std::make_unique<CheatConsoleContext>(
        logStats, externalStorage, client, peerInfo, bundleManager, localizationManager, googleGamesManager,
        hintManager, popUpFactory, navigationManager, locationManager, userInfoManager, shop, effectSystem,
        screenTimeManager, bandit, tutorial, rewardedVideo, offers, cascadeOffers, gameSettings, challenges,
        gameSpeedupController, director);
    Contexts::Register<Cheats::ICheatConsoleContext>(*cheatConsoleContext);
}

// Maps a channel id to the service that implements it. Null has two meanings here: the id is not
// one of the three handled, or the matching member is empty at the moment. Callers must test the
// result, and a new channel id needs its own line or it falls through to null.
Framework::IChannel* GameContext::ChannelOrNull(Framework::ChannelId channelId) {
    if (channelId == Framework::ChannelId::Timers) return timers.get();
    if (channelId == Framework::ChannelId::Timestamps) return timestamps.get();
    if (channelId == Framework::ChannelId::UserInfoManager) return userInfoManager.get();
    return nullptr;
}

// Looks a module up by its exact type key and reports through the return value whether an entry
// exists. On false the output argument is left untouched, so a caller must not read it unless it
// was initialised beforehand. The key is a type_index, which knows nothing of inheritance: a
// module stored under its concrete type is not found by asking for a base interface.
bool GameContext::Require(std::type_index type, Framework::IModule*& module) {
    // A find is used instead of operator[], which would insert an empty entry for an unknown type
    // and make the next lookup for it succeed with a null pointer.
    auto found = modules.find(type);
    if (found == modules.end()) return false;
    module = found->second;
    return true;
}

// Getters ----------------------------------------------------------------------------------------------

Counters& GameContext::GetCounters() const { return Required(counters); }
// The getters in this group pass the member through Required and return a reference, so ownership
// stays with the context and callers must not delete or outlive the service. They are const yet
// return non-const references: constness covers the context's own members, not the services behind
// them.
Services::ExternalStorage& GameContext::ExternalStorage() const { return Required(externalStorage); }
Client::ServerClient& GameContext::Client() const { return Required(client); }
Core::PeerInfo& GameContext::PeerInfo() const { return Required(peerInfo); }
Analytics::Events& GameContext::Events() const { return Required(events); }
Bundles::BundleManager& GameContext::BundleManager() const { return Required(bundleManager); }
Core::ConfigManager& GameContext::ConfigManager() const { return Required(configManager); }
Framework::Localization::LocalizationManager& GameContext::LocalizationManager() const {
    return Required(localizationManager);
}
Services::ExternalImagesManager& GameContext::ExternalImagesManager() const { return Required(externalImagesManager); }
// Timers, Timestamps and UserInfoManager can also be reached through ChannelOrNull, which gives a
// plain pointer that may be null. Use that route where absence is an expected case.
Core::Timers& GameContext::Timers() const { return Required(timers); }
// Returns varkoBoxController, not the separate varkoBox member that the menu context is given.
VarkoBox::VarkoBoxController& GameContext::VarkoBox() const { return Required(varkoBoxController); }
VarkoWheel::VarkoWheelController& GameContext::VarkoWheelController() const { return Required(varkoWheelController); }
CardsWheel::CardsWheelActor& GameContext::CardsWheel() const { return Required(cardsWheel); }
Collecting::CollectingController& GameContext::Collecting() const { return Required(collecting); }
Parrot::ParrotController& GameContext::Parrot() const { return Required(parrot); }
Shuffle::ShuffleController& GameContext::Shuffle() const { return Required(shuffle); }
Features::IPersonalEvents& GameContext::PersonalEvents() const { return Required(personalEvents); }
::Varko::Tournament::TournamentController& GameContext::Tournament() const { return Required(tournament); }
::Varko::MiniTournament::MiniTournamentController& GameContext::MiniTournament() const { return Required(miniTournament); }
Challenge::ChallengesImpl& GameContext::Challenges() const { return Required(challenges); }
Leaderboard::LeaderboardController& GameContext::Leaderboard() const { return Required(leaderboard); }



Pyramid::PyramidController& GameContext::Pyramid() const { return Required(pyramid); }



Core::Timestamps& GameContext::Timestamps() const { return Required(timestamps); }
Core::ActionQueue& GameContext::ActionQueue() const { return Required(actionQueue); }
GoogleGames::GoogleGamesManager& GameContext::GoogleGamesManager() const { return Required(googleGamesManager); }
Services::LogonHandler& GameContext::LogonHandler() const { return Required(logonHandler); }
Core::PopUpFactory& GameContext::PopUpFactory() const { return Required(popUpFactory); }
Tutorial::HintManager& GameContext::HintManager() const { return Required(hintManager); }
Bonuses::BonusHolder& GameContext::BonusHolder() const { return Required(bonusHolder); }
Jackpot::PersonalJackpot& GameContext::JackpotController() const { return Required(jackpotController); }
Locations::LocationManager& GameContext::LocationManager() const { return Required(locationManager); }
Locations::FieldItemManager& GameContext::FieldItemManager() const { return Required(fieldItemManager); }
Locations::ActionRaid& GameContext::ActionRaid() const { return Required(actionRaid); }
Locations::ActionAttack& GameContext::ActionAttack() const { return Required(actionAttack); }
Locations::FieldGiftManager& GameContext::FieldGiftManager() const { return Required(fieldGiftManager); }
Locations::LocationShieldList& GameContext::LocationShieldList() const { return Required(locationShieldList); }
Player::PlayerData& GameContext::Player() const { return Required(player); }
Bandit::BanditManager& GameContext::Bandit() const { return Required(bandit); }
Framework::Users::UserInfoManager& GameContext::UserInfoManager() const { return Required(userInfoManager); }
Util::IAvatarUserDirectory& GameContext::AvatarUserDirectory() const { return Required(avatarUsers); }
Bonuses::PremiumMode& GameContext::PremiumMode() const { return Required(premiumMode); }
::Varko::Tutorial::TutorialManager& GameContext::Tutorial() const { return Required(tutorial); }
// Offers and OfferController return the same object from the same member. This one exposes just
// the trigger interface, so code that only needs to fire offers does not have to depend on the
// full controller type.
Features::IOfferTrigger& GameContext::Offers() const { return Required(offers); }
::Varko::Offers::OfferController& GameContext::OfferController() const { return Required(offers); }
::Varko::ConversionOffers::ConversionOfferController& GameContext::ConversionOffers() const {
    return Required(conversionOffers);
}
Features::IPromoController& GameContext::Promo() const { return Required(promo); }
::Varko::PiggyBank::PiggyBankActor& GameContext::PiggyBank() const { return Required(piggyBank); }
Shop::ShopController& GameContext::Shop() const { return Required(shop); }
ContractOffers::ContractOfferController& GameContext::ContractOffers() const { return Required(contractOffers); }
::Varko::ContextualOffers::ContextualOffersController& GameContext::ContextualOffers() const { return Required(contextualOffers); }
CascadeOffers::CascadeOfferController& GameContext::CascadeOffers() const { return Required(cascadeOffers); }
Navigation::NavigationManager& GameContext::NavigationManager() const { return Required(navigationManager); }
Audio::AudioController& GameContext::Audio() const { return Required(audio); }
Vibration::VibrationController& GameContext::Vibration() const { return Required(vibration); }
Focus::FocusManager& GameContext::FocusManager() const { return Required(focusManager); }
Core::LoadingMonitor& GameContext::LoadingMonitor() const { return Required(loadingMonitor); }
Effects::EffectSystem& GameContext::EffectSystem() const { return Required(effectSystem); }
Services::FacebookFriends& GameContext::FacebookFriends() const { return Required(facebookFriends); }
Framework::ScreenTimeManager& GameContext::ScreenTimeManager() const { return Required(screenTimeManager); }
Ads::RewardedVideo& GameContext::RewardedVideo() const { return Required(rewardedVideo); }
Ads::Offerwall& GameContext::Offerwall() const { return Required(offerwall); }
Ads::Interstitials& GameContext::Interstitials() const { return Required(interstitials); }
Settings::GameSettings& GameContext::GameSettings() const { return Required(gameSettings); }
Ads::AdvEnergy& GameContext::AdvEnergy() const { return Required(advEnergy); }
Ads::AdvCoins& GameContext::AdvCoins() const { return Required(advCoins); }
::Varko::DailyBonus::DailyBonusController& GameContext::DailyBonus() const { return Required(dailyBonus); }
::Varko::Competition::CompetitionManager& GameContext::CompetitionManager() const { return Required(competitionManager); }
::Varko::DailyQuest::DailyQuestController& GameContext::DailyQuest() const { return Required(dailyQuest); }
RateApp::RateAppController& GameContext::RateApp() const { return Required(rateApp); }
Framework::InviteManager& GameContext::InviteManager() const { return Required(inviteManager); }
Core::GameSpeedupController& GameContext::GameSpeedupController() const { return Required(gameSpeedupController); }
GameDirector& GameContext::Director() const { return Required(director); }
Profiles::ProfileManager& GameContext::ProfileManager() const { return Required(profileManager); }
::Varko::Journal::JournalList& GameContext::JournalList() const { return Required(journalList); }
::Varko::Journal::View::JournalPopUps& GameContext::JournalPopUps() const { return Required(journalPopUps); }
Achievements::AchievementList& GameContext::AchievementList() const { return Required(achievementList); }
::Varko::News::NewsCache& GameContext::News() const { return Required(news); }
::Varko::Questionnaire::QuestionnaireController& GameContext::QuestionnaireController() const {
    return Required(questionnaireController);
}

// This getter and the five after it test the member themselves and throw GamePanicException when
// it is null, so a caller gets either a usable reference or an exception. The exception is built
// without arguments and does not say which service was absent.
Util::LoadingTimeTracker& GameContext::Tracker() const {
    if (tracker == nullptr) throw GamePanicException();
    return *tracker;
}
KVOL::Notifications::NotificationsHandler& GameContext::NotificationsHandler() const {
    if (notificationsHandler == nullptr) throw GamePanicException();
    return *notificationsHandler;
}
KVOL::AttributionTracker& GameContext::AttributionTracker() const {
    if (attributionTracker == nullptr) throw GamePanicException();
    return *attributionTracker;
}
KVOL::DeeplinkHandler& GameContext::DeepLinks() const {
    if (deepLinks == nullptr) throw GamePanicException();
    return *deepLinks;
}
// Throws when no statistics object is set, which is why GameReportHeaders reads the logStats
// member directly: calling this getter there would abort the whole report over one absent entry.
// The same holds for LogBuffer below.
Core::LogStats& GameContext::LogStats() const {
    if (logStats == nullptr) throw GamePanicException();
    return *logStats;
}
Core::LogBuffer& GameContext::LogBuffer() const {
    if (logBuffer == nullptr) throw GamePanicException();
    return *logBuffer;
}

// Report -----------------------------------------------------------------------------------------------

Sequence<GameReportHeader> GameContext::GameReportHeaders() const {
    // Lines appear in the report in the order they are added here, with those from the extra
    // sources last. Two policies cover absent data: locale, user and Facebook entries stay in the
    // list with an empty value, while the log entries are left out altogether.
    std::vector<GameReportHeader> lines;
    // Takes both strings by value and moves them into the list, so temporaries from the formatting
    // calls are not copied again. It captures the list by reference and therefore must not be used
    // after the list has been moved into the result.
    const auto add = [&](std::string key, std::string value) { lines.emplace_back(std::move(key), std::move(value)); };
    add("Device Type", Engine::ToString(Engine::SystemInfo::deviceType()));
    add("Device Model", Engine::SystemInfo::deviceModel());
    add("Device OS", Engine::SystemInfo::operatingSystem());
    add("System Memory", Engine::Format("{0} MB", Engine::SystemInfo::systemMemorySize()));
    add("Graphics Memory", Engine::Format("{0} MB", Engine::SystemInfo::graphicsMemorySize()));
    add("Screen Specs", Engine::Format("{0}x{1} {2} DPI", Engine::Screen::Width(), Engine::Screen::Height(), Engine::Screen::Dpi()));
    add("Graphics Device Type", Engine::SystemInfo::graphicsDeviceType());
    add("Graphics Device Name", Engine::SystemInfo::graphicsDeviceName());
    add("Graphics Device Version", Engine::SystemInfo::graphicsDeviceVersion());
    add("Graphics Device Vendor", Engine::SystemInfo::graphicsDeviceVendor());
    add("Vibration Amplitude Control", Platform::Haptics::Instance().DeviceSupportsAmplitudeControl() ? "True" : "False");
    // The start moment is derived, not stored: current UTC time minus the time the engine has been
    // running, converted to ticks. At 12:00:10.0 with 10 seconds elapsed the result is 12:00:00.0.
    // The product is a double, and the cast drops any fraction of a tick so that the subtraction
    // stays in integers.
    const auto startTicks = Engine::Time::UtcNowTicks() -
                            static_cast<std::int64_t>(Engine::Time::RealtimeSinceStartupAsDouble() * Engine::Time::TicksPerSecond);
    add("Game Started", FormatUtc(startTicks));
    add("Game Status", ToString(status));
    // Both the manager and its current locale may be absent, for instance in a report made early
    // on, so each is tested before the id is read. The line is still added, with an empty value.
    add("Locale", localizationManager && localizationManager->Locale() ? localizationManager->Locale()->id : std::string());
    if (logStats != nullptr) {
        // The first piece ends in a comma and a space so that the second continues the same
        // sentence. Counts of 120, 3, 1, 0 and 0 read "120 info/debug, 3 warnings, 1 errors, 0
        // assertions, 0 exceptions".
        add("Log Stats", Engine::Format("{0} info/debug, {1} warnings, ", logStats->NumMessages(), logStats->NumWarnings()) +
                             Engine::Format("{0} errors, {1} assertions, {2} exceptions", logStats->NumErrors(),
                                            logStats->NumAssertions(), logStats->NumExceptions()));
        // Casting the first count makes the whole left-to-right sum run in double, so the
        // additions cannot overflow an integer type and the division below keeps its fraction.
        const double total = static_cast<double>(logStats->NumMessages()) + logStats->NumWarnings() +
                             logStats->NumErrors() + logStats->NumAssertions() + logStats->NumExceptions();
        // Unscaled time ignores changes to the game's time scale, so pausing or speeding up the
        // game does not distort the rate. The sum of 124 from the counts above over 62 seconds
        // gives "2.0 messages per second". At zero seconds the rate is reported as 0.0 to avoid
        // dividing by zero.
        const double seconds = Engine::Time::UnscaledTimeAsDouble();
        add("Log Rate", Engine::Format("{0:.1f} messages per second", seconds > 0 ? total / seconds : 0.0));
    }
    if (logBuffer != nullptr) {
        // Capacity is the pair of limits and contents is the current fill. Comparing the two shows
        // whether the buffer is near a limit, in which case the log may not reach back to the
        // start of the session.
        add("Log Buffer Capacity", Engine::Format("{0} messages, {1} characters", logBuffer->MaxItems(), logBuffer->MaxChars()));
        add("Log Buffer Contents", Engine::Format("{0} messages, {1} characters", logBuffer->NumItems(), logBuffer->NumChars()));
    }
    // Two things can be absent here: the director, and the environment it would supply. Either one
    // leaves env null, and both id lines below then get empty values. Fetching it once also makes
    // the two ids come from the same environment.
    const auto env = director ? director->EnvOrNull() : nullptr;
    add("User ID", env ? std::to_string(env->UserDesc.Id) : std::string());
    add("Social ID", env ? env->UserDesc.SocialId : std::string());
    // The token's user and permissions; the token itself is a secret and never shown.
    const Platform::FacebookAccessToken* token = Platform::FacebookSdk::Instance().CurrentAccessToken();
    std::string permissions;
    if (token != nullptr) {
        // The separator depends on whether text has already been collected, so none is placed
        // before the first name and none trails the last. Permissions "email" and "public_profile"
        // become "email, public_profile".
        for (const auto& permission : token->Permissions) permissions += (permissions.empty() ? "" : ", ") + permission;
    }
    // With no token both Facebook lines are still added but stay empty. An empty permission list
    // alone does not prove that nobody is signed in, since a token with no permissions looks the
    // same; the id line tells the two apart.
    add("Facebook ID", token != nullptr ? token->UserId : std::string());
    add("Facebook Permissions", permissions);
    // Other parts of the game can contribute lines through these callables. They run now, while
    // the report is being built, so their values are current, and their lines follow the order of
    // the list. Anything a source captures must still be alive at this point.
    for (const auto& source : reportHeaderSources) {
        // Each line is moved out of what the source returned, so a source should hand over a list
        // it does not need afterwards, not a reference to one it keeps.
        for (auto& line : source()) lines.push_back(std::move(line));
    }
    return Sequence<GameReportHeader>::Of(std::move(lines));
}

// Exposes the shop through its pricing interface and gives null while there is no shop, in
// contrast to Shop(), which goes through Required. The pointer is borrowed and must not be kept
// beyond the shop's lifetime.
Framework::IPriceCatalog* GameContext::PriceCatalogOrNull() { return shop.get(); }
// The same shop object seen through a read-only interface, which lets const code query the
// catalogue without being able to change it.
const Features::IShopCatalog* GameContext::ShopCatalogOrNull() const { return shop.get(); }
// The windows interface is implemented by the shop's popup factory, not by the shop itself. The
// shop must therefore be tested first, because PopupFactory cannot be called through an empty
// pointer.
Features::IShopWindows* GameContext::ShopWindowsOrNull() const { return shop ? &shop->PopupFactory() : nullptr; }












// The main menu's header is not part of this client yet.

}  // namespace Varko::Core
