#include "game/GameContext.h"

#include <cmath>
#include <ctime>
#include <string>

#include "widgets/avatars/IAvatarImages.h"
#include "assets/bundles/AssetNotFoundException.h"
#include "assets/bundles/BundleManager.h"
#include "core/features/IPremiumMode.h"
#include "core/views/stage/StageUtil.h"
#include "engine/SystemInfo.h"
#include "services/audio/AudioEvent.h"
#include "assets/loading/LoadingTimeTracker.h"
#include "assets/localization/LocaleDesc.h"
#include "assets/localization/LocalizationManager.h"
#include "core/actions/ActionQueue.h"
#include "assets/text/TextFormatSystems.h"
#include "widgets/effects/EffectSystem.h"
#include "core/features/IActionTargets.h"
#include "core/features/IChallenges.h"
#include "challenges/competition/CompetitionManager.h"
#include "core/features/IFieldItemManager.h"
#include "core/features/IOfferTrigger.h"
#include "core/features/IPersonalEvents.h"
#include "core/features/IShuffleController.h"
#include "core/features/ITournamentState.h"
#include "core/features/IVarkoBoxController.h"
#include "core/features/IHints.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "challenges/personalevents/PersonalEventsManager.h"
#include "challenges/tournament/TournamentController.h"
#include "challenges/tournament/TournamentLeaguesDesc.h"
#include "minigames/cardswheel/CardsWheelActor.h"
#include "minigames/collecting/CollectingController.h"
#include "core/features/ICollectingNavigation.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/parrot/ParrotController.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "game/config.pb.h"
#include "hud/navigation/NavigationCommand.h"
#include "hud/navigation/NavigationManager.h"
#include "services/invites/InviteManager.h"
#include "services/screentime/ILocationProgress.h"
#include "services/screentime/ScreenTimeManager.h"
#include "core/speedup/GameSpeedupController.h"
#include "services/ads/AdvRewardActors.h"
#include "services/ads/Interstitials.h"
#include "services/ads/Offerwall.h"
#include "services/ads/RewardedVideo.h"
#include "slot/vip/VipPopUps.h"
#include "platform/social/FacebookSdk.h"
#include "platform/userreports/UserReporting.h"
#include "services/friends/FacebookFriends.h"
#include "services/friends/FacebookSdkGraph.h"
#include "services/friends/IUserInfoDirectory.h"
#include "services/payments/PurchaseManager.h"
#include "services/publisher/AttributionTracker.h"
#include "services/push/NotificationsHandler.h"
#include "services/payments/SdkRevenueAnalytics.h"
#include "services/rateapp/RateAppButton.h"
#include "services/rateapp/RateAppController.h"
#include "services/settings/GameSettings.h"
#include "services/settings/SettingsWindowLinks.h"
#include "services/userreports/UserReporter.h"
#include "core/client/ClientFlushSystem.h"
#include "core/client/ClientTickSystem.h"
#include "core/client/ServerClient.h"
#include "popups/sorting/PopUpSortingSystem.h"
#include "core/views/stage/StageCameraSizeSystem.h"
#include "core/views/stage/StageCanvasSizeSystem.h"
#include "engine/ecs/World.h"
#include "core/config/ClientConfig.h"
#include "assets/config/ConfigManager.h"
#include "core/config/PeerInfo.h"
#include "core/counters/Counters.h"
#include "core/diagnostics/ILogObserver.h"
#include "core/diagnostics/LogBuffer.h"
#include "core/diagnostics/LogStats.h"
#include "core/failures/GameInitializationException.h"
#include "core/failures/GamePanicException.h"
#include "game/AppEvents.h"
#include "game/Game.h"
#include "game/GameDirector.h"
#include "game/GameOptions.h"
#include "game/loading/LoadingMonitor.h"
#include "core/modules/ActorRegister.h"
#include "core/modules/IActors.h"
#include "core/modules/TypeName.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "core/timers/Timers.h"
#include "core/timers/Timestamps.h"
#include "core/views/focus/FocusManager.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHost.h"
#include "engine/routines/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"
#include "platform/haptics/Haptics.h"
#include "locations/model/FieldGiftManager.h"
#include "locations/model/FieldItemCards.h"
#include "locations/attack/ActionAttack.h"
#include "locations/attack/MinigameResultTemplates.h"
#include "locations/build/BuildPopUps.h"
#include "locations/raid/ActionRaid.h"
#include "core/features/IMinigameNavigation.h"
#include "locations/build/LocationBuildNew.h"
#include "locations/map/rewards/DefendedLocationBonusInfo.h"
#include "locations/map/templates/MapTemplates.h"
#include "locations/model/FieldItemManager.h"
#include "progression/tutorial/HintObject.h"
#include "locations/model/IShieldTools.h"
#include "locations/model/LocationManager.h"
#include "locations/model/LocationPopUps.h"
#include "locations/model/LocationShieldList.h"
#include "progression/level/LevelData.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/views/BonusInfoPopup.h"
#include "slot/bonuses/BonusShopCostAspect.h"
#include "slot/bonuses/BonusSimpleAspect.h"
#include "progression/player/PlayerData.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/machine/BanditManager.h"
#include "slot/bonusslots/BonusSlotLinks.h"
#include "slot/effects/EffectLinks.h"
#include "core/features/IPlayerEnergy.h"
#include "core/features/IPromoController.h"
#include "services/analytics/Events.h"
#include "services/audio/AudioController.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/images/ExternalImagesManager.h"
#include "services/logon/LogonHandler.h"
#include "services/social/GoogleGamesManager.h"
#include "services/storage/PlayerPrefsStorage.h"
#include "services/vibration/VibrationController.h"
#include "core/features/IBonusHolder.h"
#include "core/features/IPlayerData.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/ShopPopupFactory.h"
#include "core/features/ILocationDefenceRewards.h"
#include "core/features/IShop.h"
#include "core/features/IChallengeNavigation.h"
#include "challenges/challenge/ChallengesImpl.h"
#include "challenges/challenge/views/ChallengePopUps.h"
#include "challenges/leaderboard/LeaderboardController.h"
#include "minigames/pyramid/PyramidController.h"
#include "minigames/pyramid/PyramidFriendAspect.h"
#include "widgets/users/UserInfo.h"
#include "widgets/users/UserInfoManager.h"
#include "widgets/users/UserWidgetFormatChangedHandlingSystem.h"
#include "widgets/users/UserWidgetUpdateSystem.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipPopUps.h"
#include "shop/windows/ShopLotViewBase.h"
#include "shop/cascade/CascadeOfferController.h"
#include "shop/contracts/ContractOfferController.h"
#include "shop/offers/ConversionOfferController.h"
#include "shop/offers/OfferController.h"
#include "shop/offers/ContextualOffersController.h"
#include "shop/piggybank/PiggyBankActor.h"
#include "shop/promo/PromoController.h"
#include "game/OfferWindows.h"
#include "core/features/IMenuFeatures.h"
#include "core/features/IPiggyBank.h"
#include "core/features/IRandomAttackTarget.h"
#include "cheats/console/CheatBanditView.h"
#include "platform/social/SignInWithApple.h"
#include "progression/achievements/AchievementList.h"
#include "progression/achievements/view/AchievementPopUps.h"
#include "progression/journal/JournalList.h"
#include "progression/journal/view/JournalPopUps.h"
#include "progression/news/NewsCache.h"
#include "progression/profiles/ProfileManager.h"
#include "progression/questionnaire/QuestionnaireController.h"
#include "slot/vip/VipPopUps.h"

namespace Varko::Core {

namespace Bundles = Framework::Bundles;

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

template <typename T>
T& Required(const std::unique_ptr<T>& field) {
    if (!field) throw GamePanicException();
    return *field;
}

Bundles::BundlePlatform MakeBundlePlatform(const GameOptions& options) {
    Bundles::BundlePlatform platform;
    platform.streamingAssetsPath = options.streamingAssetsPath.string();
    platform.cachePath = std::filesystem::path(Engine::Application::TemporaryCachePath()) / "bundles";
    platform.systemMemoryMb = Engine::SystemInfo::systemMemorySize();
    platform.graphicsMemoryMb = Engine::SystemInfo::graphicsMemorySize();
    platform.pixelScale = [] {
        try {
            return Framework::StageUtil::ComputePixelScale();
        } catch (const GamePanicException&) {
            return 0.0F;  // an unusable screen (logged by the stage) gets the fallback art
        }
    };
    platform.reachability = [] { return Engine::SystemInfo::internetReachability(); };
    return platform;
}

/// The user directory as the friends list reads it.
class FriendsUserDirectory final : public Services::IUserInfoDirectory {
public:
    explicit FriendsUserDirectory(Framework::Users::UserInfoManager& users) : users(users) {}
    [[nodiscard]] std::shared_ptr<Services::IUserInfo> GetUserInfo(std::int64_t userId) override {
        return users.GetUserInfo(userId);
    }

private:
    Framework::Users::UserInfoManager& users;
};

/// The user directory as the avatar preloaders read it.
class AvatarDirectory final : public Util::IAvatarUserDirectory {
public:
    explicit AvatarDirectory(Framework::Users::UserInfoManager& users) : users(users) {}
    [[nodiscard]] std::shared_ptr<Util::IAvatarUser> GetUserInfo(std::int64_t userId) override {
        return users.GetUserInfo(userId);
    }

private:
    Framework::Users::UserInfoManager& users;
};


/// The navigation manager as the challenges push their screens.
class ChallengeNavigation final : public Features::IChallengeNavigation {
public:
    explicit ChallengeNavigation(Navigation::NavigationManager& navigation) : navigation(navigation) {}
    Engine::RoutineHandle Navigate(std::vector<std::string> bundles, ContentBuilder content,
                                   std::function<void()> onPop) override {
        return navigation.Navigate(Navigation::NavigationCommand(std::move(bundles), std::move(content), std::move(onPop)));
    }
    Engine::RoutineHandle NavigateHome() override { return navigation.NavigateHome(); }

private:
    Navigation::NavigationManager& navigation;
};

/// The shop as the VIP mode uses it: the lots the catalogue hands out, bought through the shop.
class PremiumShop final : public Features::IShop {
public:
    explicit PremiumShop(Shop::ShopController& shop) : shop(shop) {}
    [[nodiscard]] const std::vector<const Features::IShopLot*>* GetGroupOrNull(
        std::string_view groupId, std::optional<BrisenKovald::Enums::ItemType> affectedItemType) const override {
        return shop.GetGroupOrNull(groupId, affectedItemType);
    }
    // A lot that is no longer in the catalogue reaches the shop as none, which refuses it.
    bool BuyInApp(const Features::IShopLot& lot, PurchaseCallback purchaseCallback) override {
        return shop.BuyInApp(Held(lot), std::move(purchaseCallback));
    }
    bool BuyInAppWithCascade(const Features::IShopLot& lot, PurchaseCallback purchaseCallback,
                             CascadeCallback cascadeCallback, bool showPurchasedGoods, double lotFactor) override {
        return shop.BuyInAppWithCascade(Held(lot), std::move(purchaseCallback), std::move(cascadeCallback),
                                        showPurchasedGoods, lotFactor);
    }
    [[nodiscard]] Engine::Event<>& CatalogUpdateEvent() override { return shop.CatalogUpdateEvent(); }

private:
    [[nodiscard]] Shop::Catalog::ShopLotPtr Held(const Features::IShopLot& lot) const {
        const auto* own = dynamic_cast<const Shop::Catalog::ShopLot*>(&lot);
        if (own == nullptr) return nullptr;
        Shop::Catalog::ShopLotPtr held = shop.Catalog().GetLotOrNull(own->InternalId());
        return held.get() == own ? held : nullptr;
    }

    Shop::ShopController& shop;
};

/// The locations' defence rewards as the VIP collect-all button reads them.
class LocationDefenceRewards final : public Features::ILocationDefenceRewards {
public:
    explicit LocationDefenceRewards(Locations::LocationManager& locations) : locations(locations) {
        subscription = locations.LocationUpdated.Subscribe([this](std::int32_t id) { LocationUpdated.Invoke(id); });
    }
    ~LocationDefenceRewards() override { locations.LocationUpdated.Unsubscribe(subscription); }
    LocationDefenceRewards(const LocationDefenceRewards&) = delete;
    LocationDefenceRewards& operator=(const LocationDefenceRewards&) = delete;

    [[nodiscard]] bool HasAnyDefenceReward() const override { return locations.HasAnyDefenceReward(); }
    void LocationTakeAllBonuses() override { locations.LocationTakeAllBonuses(); }

private:
    Locations::LocationManager& locations;
    Engine::SubscriptionId subscription = 0;
};

/// The attack and raid controllers' way to their screens, over the navigation and `Game`.
class MinigameNavigation final : public Features::IMinigameNavigation {
public:
    explicit MinigameNavigation(Navigation::NavigationManager& navigation) : navigation(navigation) {}
    Engine::RoutineHandle NavigateToAttack(bool newAttack) override { return navigation.NavigateToAttack(newAttack); }
    Engine::RoutineHandle NavigateToRaid() override { return navigation.NavigateToRaid(); }
    Engine::RoutineHandle NavigateBack() override { return navigation.NavigateBack(); }
    [[nodiscard]] Engine::RoutineHost* PersistentHostOrNull() override { return Game::RoutineHostOrNull(); }
    void ChangeSortingLayerRecursive(Engine::GameObject& root, std::string_view from, std::string_view to) override {
        Game::ChangeSortingLayerRecursive(root, from, to);
    }

private:
    Navigation::NavigationManager& navigation;
};

/// The attack controller's random target as the revenge window reads it.
class AttackRandomTarget final : public Features::IRandomAttackTarget {
public:
    explicit AttackRandomTarget(Locations::ActionAttack& attack) : attack(attack) {}
    [[nodiscard]] bool FriendTarget() const override { return attack.FriendTarget(); }
    [[nodiscard]] std::int64_t RandomTargetId() const override { return attack.RandomTargetId; }
    void SelectRandomTarget() override { attack.SelectRandomTarget(); }

private:
    Locations::ActionAttack& attack;
};

/// The piggy bank as the profile window and the session start read it.
class PiggyBankState final : public Features::IPiggyBank {
public:
    explicit PiggyBankState(PiggyBank::PiggyBankActor& actor) : actor(actor) {}
    [[nodiscard]] bool CanCollect() const override { return actor.CanCollect(); }
    bool TryCollect() override {
        if (!actor.CanCollect()) return false;
        actor.Collect();
        return true;
    }

private:
    PiggyBank::PiggyBankActor& actor;
};

/// The pyramid's bonuses as the main menu's badge reads them; the friends' changes are forwarded.
class PyramidBonuses final : public Features::IPyramidBonuses {
public:
    explicit PyramidBonuses(Pyramid::PyramidController& pyramid) : pyramid(pyramid) {
        subscription = pyramid.EvUpdated.Subscribe([this](Pyramid::PyramidFriendAspect&, bool) { EvUpdated.Invoke(); });
    }
    ~PyramidBonuses() override { pyramid.EvUpdated.Unsubscribe(subscription); }
    PyramidBonuses(const PyramidBonuses&) = delete;
    PyramidBonuses& operator=(const PyramidBonuses&) = delete;
    [[nodiscard]] std::int32_t BonusCount() const override { return pyramid.BonusCount(); }

private:
    Pyramid::PyramidController& pyramid;
    Engine::SubscriptionId subscription = 0;
};

/// The prize wheel as the main menu shows and opens it; the actor's events are forwarded.
class MenuPrizeWheel final : public Features::IPrizeWheel {
public:
    explicit MenuPrizeWheel(VarkoWheel::VarkoWheelController& wheel) : wheel(wheel) {
        createdId = wheel.Actor().CreateAspectEvent.Subscribe([this](VarkoWheel::VarkoWheelActor&) { EvAvailabilityChanged.Invoke(); });
        destroyedId = wheel.Actor().DestroyAspectEvent.Subscribe([this](VarkoWheel::VarkoWheelActor&) { EvAvailabilityChanged.Invoke(); });
    }
    ~MenuPrizeWheel() override {
        wheel.Actor().CreateAspectEvent.Unsubscribe(createdId);
        wheel.Actor().DestroyAspectEvent.Unsubscribe(destroyedId);
    }
    MenuPrizeWheel(const MenuPrizeWheel&) = delete;
    MenuPrizeWheel& operator=(const MenuPrizeWheel&) = delete;
    [[nodiscard]] bool IsValidAspect() const override { return wheel.Actor().IsValidAspect(); }
    void ShowVarkoWheel() override { wheel.ShowVarkoWheel(); }

private:
    VarkoWheel::VarkoWheelController& wheel;
    Engine::SubscriptionId createdId = 0;
    Engine::SubscriptionId destroyedId = 0;
};

/// The slot machine's windows the main menu opens.
class MenuWindows final : public Features::IMenuWindows {
public:
    explicit MenuWindows(PopUpFactory& factory) : factory(factory) {}
    // The jackpot information window is a bundle template; nothing opens without it.
    void ShowJackpotInfo() override {
        PopUpFactory::LogShow("ShowJackpot");
        if (Engine::GameObject* window = factory.GetBundleTemplateOrNull("Jackpot/JackpotInfo")) PopUpFactory::Instantiate(*window);
    }
    void ShowVipOffer() override { Bonuses::VipPopUps::ShowVipOffer(factory, nullptr); }

private:
    PopUpFactory& factory;
};

/// The player data's tools, for the shield views.
class PlayerShieldTools final : public Locations::IShieldTools {
public:
    explicit PlayerShieldTools(Player::PlayerData& player) : player(player) {}
    [[nodiscard]] std::int64_t ToolAmount(BrisenKovald::Enums::ItemType type) const override { return player.ToolAmount(type); }
    [[nodiscard]] Engine::Event<std::int64_t, BrisenKovald::Enums::ItemType>& evToolsChanged() override {
        return player.evToolsChanged;
    }

private:
    Player::PlayerData& player;
};


/// The navigation to the collect minigame's screen, for its controller.
class CollectingNavigation final : public Features::ICollectingNavigation {
public:
    explicit CollectingNavigation(Navigation::NavigationManager& navigation) : navigation(navigation) {}
    Engine::RoutineHandle NavigateToCollecting(bool resumption) override { return navigation.NavigateToCollecting(resumption); }

private:
    Navigation::NavigationManager& navigation;
};

/// The player's hints as the prize wheel reads and ends them.
class PlayerHints final : public Features::IHints {
public:
    explicit PlayerHints(Tutorial::HintManager& hints) : hints(hints) {}
    [[nodiscard]] bool CheckHintActive(std::string_view hintKey) const override { return hints.CheckHintActive(hintKey); }
    [[nodiscard]] bool CheckHintExists(std::string_view hintKey) const override { return hints.CheckHintExists(hintKey); }
    void KillHint(std::string_view hintKey) override { hints.KillHint(hintKey); }

private:
    Tutorial::HintManager& hints;
};

/// The reward boxes as the player's resources read them; the box updates are forwarded.
class VarkoBoxCounts final : public Features::IVarkoBoxController {
public:
    explicit VarkoBoxCounts(VarkoBox::VarkoBoxController& boxes) : boxes(boxes) {
        updatedId = boxes.EvUpdated.Subscribe([this](VarkoBox::VarkoBoxAspect& box) {
            EvUpdated.Invoke(Features::VarkoBoxUpdate{box.Style(), box.Num()});
        });
    }
    ~VarkoBoxCounts() override { boxes.EvUpdated.Unsubscribe(updatedId); }
    VarkoBoxCounts(const VarkoBoxCounts&) = delete;
    VarkoBoxCounts& operator=(const VarkoBoxCounts&) = delete;
    [[nodiscard]] std::int32_t AvailableBoxCount() const override { return boxes.AvailableBoxCount(); }

private:
    VarkoBox::VarkoBoxController& boxes;
    Engine::SubscriptionId updatedId = 0;
};

/// The VIP mode as the HUD's level panel shows it.
class HudPremiumMode final : public Features::IPremiumMode {
public:
    explicit HudPremiumMode(Bonuses::PremiumMode& mode) : mode(mode) {}
    [[nodiscard]] bool IsEnabled() const override { return mode.IsEnabled(); }
    [[nodiscard]] bool AdvertBonusActive() const override { return mode.Active(BrisenKovald::Enums::PremiumFeature::ActionAd); }
    [[nodiscard]] Engine::Event<>& EvChanged() override { return mode.EvChanged; }

private:
    Bonuses::PremiumMode& mode;
};

/// The player's data as the shop and its windows read it; its change events are forwarded.
class ShopPlayerData final : public Features::IPlayerData {
public:
    explicit ShopPlayerData(Player::PlayerData& player) : player(player) {
        consumableId = player.evConsumableItemChanged.Subscribe(
            [this](std::int32_t packedType, std::int64_t count) { EvConsumableItemChanged.Invoke(packedType, count); });
        toolsId = player.evToolsChanged.Subscribe(
            [this](std::int64_t amount, BrisenKovald::Enums::ItemType type) { EvToolsChanged.Invoke(amount, type); });
    }
    ~ShopPlayerData() override {
        player.evConsumableItemChanged.Unsubscribe(consumableId);
        player.evToolsChanged.Unsubscribe(toolsId);
    }
    ShopPlayerData(const ShopPlayerData&) = delete;
    ShopPlayerData& operator=(const ShopPlayerData&) = delete;
    [[nodiscard]] bool CanSpend(const BrisenKovald::Server::ItemUnit& cost) const override { return player.CanSpend(cost); }
    [[nodiscard]] std::int64_t GetConsumableItemCount(std::int32_t packedType) const override {
        return player.GetConsumableItemCount(packedType);
    }
    [[nodiscard]] bool ToolExists(BrisenKovald::Enums::ItemType type) const override { return player.ToolExists(type); }
    [[nodiscard]] std::int64_t ToolAmount(BrisenKovald::Enums::ItemType type) const override {
        return player.ToolAmount(type);
    }

private:
    Player::PlayerData& player;
    Engine::SubscriptionId consumableId = 0;
    Engine::SubscriptionId toolsId = 0;
};

/// The player's energy as the slot machine reads it.
class BanditPlayerEnergy final : public Features::IPlayerEnergy {
public:
    explicit BanditPlayerEnergy(Player::PlayerData& player) : player(player) {}
    [[nodiscard]] std::int32_t Energy() const override { return player.Energy(); }
    [[nodiscard]] Engine::Event<std::int32_t>& EnergyChanged() override { return player.energyChanged; }

private:
    Player::PlayerData& player;
};

/// The bonus registry as the shop and its windows read it; its events are forwarded.
class ShopBonusHolder final : public Features::IBonusHolder {
public:
    explicit ShopBonusHolder(Bonuses::BonusHolder& holder) : holder(holder) {
        addedId = holder.evAdded.Subscribe([this](BrisenKovald::Enums::BonusType type) { EvAdded.Invoke(type); });
        removedId = holder.evRemoved.Subscribe([this](BrisenKovald::Enums::BonusType type) { EvRemoved.Invoke(type); });
    }
    ~ShopBonusHolder() override {
        holder.evAdded.Unsubscribe(addedId);
        holder.evRemoved.Unsubscribe(removedId);
    }
    ShopBonusHolder(const ShopBonusHolder&) = delete;
    ShopBonusHolder& operator=(const ShopBonusHolder&) = delete;
    [[nodiscard]] bool HasBonus(BrisenKovald::Enums::BonusType type) const override { return holder.ContainsBonus(type); }
    [[nodiscard]] std::optional<Features::BonusInfo> TryGetOneBonus(BrisenKovald::Enums::BonusType type) const override {
        Bonuses::BonusAspectBase* bonus = nullptr;
        if (!holder.TryGetOneBonus(type, bonus) || bonus == nullptr) return std::nullopt;
        return Describe(*bonus);
    }
    [[nodiscard]] std::vector<Features::BonusInfo> TryGetBonuses(BrisenKovald::Enums::BonusType type) const override {
        std::vector<Features::BonusInfo> all;
        const std::vector<Bonuses::BonusAspectBase*>* list = nullptr;
        if (!holder.TryGetBonuses(type, list) || list == nullptr) return all;
        for (const Bonuses::BonusAspectBase* bonus : *list) {
            if (bonus != nullptr) all.push_back(Describe(*bonus));
        }
        return all;
    }

private:
    static Features::BonusInfo Describe(const Bonuses::BonusAspectBase& bonus) {
        Features::BonusInfo info;
        info.Type = bonus.BonusType();
        info.CustomStyle = bonus.CustomStyle();
        info.DurationSec = bonus.DurationSec();
        if (const auto* simple = dynamic_cast<const Bonuses::BonusSimpleAspect*>(&bonus)) {
            info.Simple = true;
            info.Factor = simple->Factor();
        }
        if (const auto* cost = dynamic_cast<const Bonuses::BonusShopCostAspect*>(&bonus)) {
            info.ShopCost = true;
            info.ReplaceEnergyGroup = cost->ReplaceEnergyGroup();
            info.ReplaceDiamondsGroup = cost->ReplaceDiamondsGroup();
        }
        return info;
    }

    Bonuses::BonusHolder& holder;
    Engine::SubscriptionId addedId = 0;
    Engine::SubscriptionId removedId = 0;
};

std::string FormatUtc(std::int64_t ticks) {
    const std::int64_t unixTenths = (ticks - Engine::Time::UnixEpochTicks) / (Engine::Time::TicksPerSecond / 10);
    const std::time_t seconds = static_cast<std::time_t>(unixTenths / 10);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return std::string(text) + "." + std::to_string(unixTenths % 10);
}

}  // namespace

GameContext::GameContext(const GameOptions& options)
    : options(options), actors(std::make_unique<Framework::ActorRegister>()) {
    Framework::GameBehaviour::SetContext(this);
}

GameContext::~GameContext() {
    *alive = false;
    if (Framework::GameBehaviour::ContextOrNull() == this) Framework::GameBehaviour::SetContext(nullptr);
    if (eventsLogSubscription != 0) Engine::Log::MessageReceived().Unsubscribe(eventsLogSubscription);
    if (GameLinks::popUpFactory == popUpFactory.get()) GameLinks::Reset();
    if (RateApp::RateAppButton::ControllerOrNull() == rateApp.get()) RateApp::RateAppButton::SetController(nullptr);
    if (Shop::View::ShopLotViewBase::ShopOrNull() == shop.get()) Shop::View::ShopLotViewBase::SetShop(nullptr);
    if (Bandit::BonusSlotLinks::Current().bandit == bandit.get()) {
        Bandit::BonusSlotLinks::Current() = {};
        FX::EffectLinks::Current() = {};
    }
    if (Settings::SettingsWindowLinks::Current().settings == gameSettings.get()) {
        Settings::SettingsWindowLinks::Current() = Settings::SettingsWindowLinks{};
    }
    if (Util::UserReporterLinks::Current().configManager == configManager.get()) {
        Util::UserReporterLinks::Current() = Util::UserReporterLinks{};
    }
    for (auto it = moduleOrder.rbegin(); it != moduleOrder.rend(); ++it) {
        if (auto found = modules.find(*it); found != modules.end()) found->second->ModuleExit();
    }
    // Managers go in the reverse of their construction order (the unique_ptr members are
    // declared in that order), the director first.
}

void GameContext::CheckStatus(GameContextStatus expected) const {
    if (status != expected) {
        throw GamePanicException(Engine::Format("context status is {0}, expected {1}", ToString(status), ToString(expected)));
    }
}

void GameContext::Init(Core::LogStats& stats, Core::LogBuffer& buffer, RowObserver rowObserver) {
    CheckStatus(GameContextStatus::None);
    logStats = &stats;
    logBuffer = &buffer;
    status = GameContextStatus::Initializing;
    const auto row = [&](int number, std::string_view field) {
        if (rowObserver) rowObserver(number, field);
    };

    // The construction table. Managers register their handlers with the server client in their
    // constructors, so this order is the order of every handler list. "slot" rows are managers
    // the client does not have yet; each is filled here, in place.
    counters = std::make_unique<Counters>();
    row(1, "counters");
    externalStorage = std::make_unique<Services::PlayerPrefsStorage>();
    row(2, "externalStorage");
    std::shared_ptr<const Engine::IClock> clock = options.clock;
    if (!clock) clock = std::make_shared<Engine::RealClock>();
    client = std::make_unique<Client::ServerClient>(options.session, clock);
    row(3, "client");
    peerInfo = std::make_unique<Core::PeerInfo>(*client);  // M
    row(4, "peerInfo");
    events = std::make_unique<Analytics::Events>(client->TimeContext());
    row(5, "events");
    {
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
    googleGamesManager = std::make_unique<GoogleGames::GoogleGamesManager>(*externalStorage);
    row(13, "googleGamesManager");
    logonHandler = std::make_unique<Services::LogonHandler>(*externalStorage, *googleGamesManager);
    row(14, "logonHandler");
    hintManager = std::make_unique<Tutorial::HintManager>();  // its actor is registered by PostGDPR
    row(15, "hintManager");
    popUpFactory = std::make_unique<Core::PopUpFactory>(*bundleManager, *configManager, *actionQueue, *counters);
    GameLinks::popUpFactory = popUpFactory.get();
    GameLinks::restartReconnect = [] { Game::Restart(GameRestartReason::Reconnect); };
    GameLinks::restartCheat = [] { Game::Restart(GameRestartReason::Cheat); };
    GameLinks::quit = [] { Game::Quit(); };
    GameLinks::designEvent = [analytics = events.get()](const std::string& id, float value) { analytics->GMAEvent(id, value); };
    row(16, "popUpFactory");
    profileManager = std::make_unique<Profiles::ProfileManager>(*externalStorage, *logonHandler);
    profileManager->SetRestart([] { Game::Restart(GameRestartReason::SocialNetworkLogIn); });
    row(17, "profileManager");
    revenueAnalytics = std::make_unique<Payments::SdkRevenueAnalytics>();
    purchaseManager = std::make_unique<Payments::PurchaseManager>(*events, revenueAnalytics.get());
    row(18, "purchaseManager");
    bonusHolder = std::make_unique<Bonuses::BonusHolder>(*client, *timers);  // A (two aspects)
    row(19, "bonusHolder");
    avatarImages = std::make_unique<Util::ExternalImagesAvatarSource>(*externalImagesManager);
    navigationManager = std::make_unique<Navigation::NavigationManager>([] { return Game::RoutineHostOrNull(); }, *avatarImages);
    row(20, "navigationManager");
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
    avatarUsers = std::make_unique<AvatarDirectory>(*userInfoManager);
    row(24, "userInfoManager");
    {
        Shuffle::ShuffleLinks links;
        links.navigateToShuffle = [this] { return navigationManager->NavigateToShuffle(); };
        links.startRoutine = [](Engine::Routine routine) { return Game::StartRoutine(std::move(routine)); };
        links.stopRoutine = [](const Engine::RoutineHandle& handle) { Game::StopRoutine(handle); };
        links.started = [this] { return Started(); };
        links.tournamentNeighbours = [this] { return tournament ? tournament->NeighborUserIds() : std::vector<std::int64_t>{}; };
        shuffle = std::make_unique<Shuffle::ShuffleController>(*client, std::move(links), *counters, popUpFactory.get(),
                                                               *actionQueue, *timers, *hintManager, *userInfoManager);  // A; N; C
    }
    row(25, "shuffle");
    varkoBoxController = std::make_unique<VarkoBox::VarkoBoxController>(*client, *timers);  // A; N; S
    varkoBox = std::make_unique<VarkoBoxCounts>(*varkoBoxController);
    row(26, "varkoBox");
    player = std::make_unique<Player::PlayerData>(*counters, *client, *timers, *jackpotController, *fieldItemCards,
                                                  shuffle.get(), *varkoBox);  // A (ten aspects); N
    player->evToolsChanged.Subscribe([this](std::int64_t, BrisenKovald::Enums::ItemType type) {
        if (type == BrisenKovald::Enums::ItemType::toolRepair) repairToolsChanged.Invoke();
    });
    player->LevelInfo().LevelChanged.Subscribe([this](Player::LevelData& level) { levelChanged.Invoke(level.CurrentLevel()); });
    row(27, "player");
    shopPlayerData = std::make_unique<ShopPlayerData>(*player);
    shopBonusHolder = std::make_unique<ShopBonusHolder>(*bonusHolder);
    shop = std::make_unique<Shop::ShopController>(*client, *purchaseManager, *bundleManager, *timers, *events,
                                                  *shopPlayerData, *shopBonusHolder, *popUpFactory,
                                                  *externalStorage);  // C; M; N; A ShopAspect, ShopTimerAspect
    Shop::View::ShopLotViewBase::SetShop(shop.get());
    row(28, "shop");
    premiumShop = std::make_unique<PremiumShop>(*shop);
    premiumMode = std::make_unique<Bonuses::PremiumMode>(*client, *popUpFactory, *timers, *premiumShop,
                                                         *actionQueue);  // A; S; C
    locationDefenceRewards = std::make_unique<LocationDefenceRewards>(*locationManager);
    row(29, "premiumMode");
    hudPremium = std::make_unique<HudPremiumMode>(*premiumMode);
    effectSystem = std::make_unique<Effects::EffectSystem>();
    row(30, "effectSystem");
    userInfoDirectory = std::make_unique<FriendsUserDirectory>(*userInfoManager);
    facebookGraph = std::make_unique<Services::FacebookSdkGraph>(Platform::FacebookSdk::Instance());
    facebookFriends = std::make_unique<Services::FacebookFriends>(*client, *userInfoDirectory, *facebookGraph);  // M; C
    // A player who grants the friends permission later gets the friends list at once.
    logonHandler->FriendsPermissionAddedEvent.Subscribe([friends = facebookFriends.get()] {
        friends->Initialize(true, Services::FacebookFriends::LogLevel::Full);
    });
    row(31, "facebookFriends");
    auto promos = std::make_unique<::Varko::Promo::PromoController>(*client, *bundleManager, *timers, *shop);  // A (two aspects)
    promoController = promos.get();
    promo = std::move(promos);
    row(32, "promo");
    screenTimeManager = std::make_unique<Framework::ScreenTimeManager>(*client, *locationManager, *events,
                                                                        Engine::StoredSettings::Shared());  // C
    row(33, "screenTimeManager");
    banditPlayer = std::make_unique<BanditPlayerEnergy>(*player);
    bandit = std::make_unique<Bandit::BanditManager>(*client, *banditPlayer, *facebookFriends, *bundleManager,
                                                     *locationManager, *promo, *screenTimeManager);  // A; N; C
    cheatBanditView = std::make_unique<Cheats::CheatBanditView>();
    bandit->SetViewCheat(cheatBanditView.get());
    Bandit::BonusSlotLinks::Current() = {bonusHolder.get(), bandit.get(), popUpFactory.get(), actionQueue.get()};
    FX::EffectLinks::Current().personalEventScores = [this] { return personalEvents ? personalEvents->Scores() : std::int64_t{0}; };
    row(34, "bandit");
    personalEvents = std::make_unique<PersonalEvents::PersonalEventsManager>(*client, *timers, popUpFactory.get(),
                                                                           *actionQueue);  // A (two aspects); N
    row(35, "personalEvents");
    fieldGiftManager = std::make_unique<Locations::FieldGiftManager>(*client, *fieldItemManager, *locationManager);  // E
    row(36, "fieldGiftManager");
    collectingNavigation = std::make_unique<CollectingNavigation>(*navigationManager);
    collecting = std::make_unique<Collecting::CollectingController>(
        *counters, *client, *actionQueue, *collectingNavigation, *bundleManager, [this] { return Started(); },
        [] { return Game::RoutineHostOrNull(); }, &Game::ChangeSortingLayerRecursive);  // A; N
    row(37, "collecting");
    minigameNavigation = std::make_unique<MinigameNavigation>(*navigationManager);
    // The journal's windows are what the raid and the attack open of it.
    journalPopUps = std::make_unique<::Varko::Journal::View::JournalPopUps>(*popUpFactory, *avatarUsers, *avatarImages,
                                                                            [] { return Game::RoutineHostOrNull(); });
    actionRaid = std::make_unique<Locations::ActionRaid>(
        *counters, *client, *userInfoDirectory,
        [friends = facebookFriends.get()](Locations::ActionRaidAspect& aspect) { friends->SetupNextRaidTarget(aspect); },
        *actionQueue, *minigameNavigation, *journalPopUps);  // A; M; N
    row(38, "actionRaid");
    actionAttack = std::make_unique<Locations::ActionAttack>(*counters, *client, *userInfoDirectory, *actionQueue,
                                                             *minigameNavigation, *journalPopUps);  // A; M; N
    row(39, "actionAttack");
    playerHints = std::make_unique<PlayerHints>(*hintManager);
    varkoWheelController = std::make_unique<VarkoWheel::VarkoWheelController>(
        *client, *bundleManager, *timers, *actionQueue, *playerHints, [] { return Game::RoutineHostOrNull(); });  // A; S; N
    row(40, "varkoWheelController");
    cardsWheel = std::make_unique<CardsWheel::CardsWheelActor>(*client, *timers);  // A; N
    row(41, "cardsWheel");
    tutorial = std::make_unique<Tutorial::TutorialManager>(*client, *bundleManager);  // A
    row(42, "tutorial");
    audio = std::make_unique<Audio::AudioController>(configManager.get());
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
    vibration = std::make_unique<Vibration::VibrationController>(
        configManager.get(), Platform::Haptics::Instance(), [](Engine::Routine routine) { Game::StartRoutine(std::move(routine)); });
    GameLinks::startVibrationPattern = [haptics = vibration.get()](const std::string& patternId) {
        haptics->VibrationManager().StartVibrationPattern(patternId);
    };
    row(44, "vibration");
    rewardedVideo = std::make_unique<Ads::RewardedVideo>(*client, *popUpFactory, *audio, *events);  // C
    row(45, "rewardedVideo");
    offerwall = std::make_unique<Ads::Offerwall>(*client, *events);  // C
    row(46, "offerwall");
    interstitials = std::make_unique<Ads::Interstitials>(*client, *popUpFactory, *actionQueue, *audio, *events);  // A; C
    row(47, "interstitials");
    tournament = std::make_unique<::Varko::Tournament::TournamentController>(*client, popUpFactory.get(), *actionQueue,
                                                                             *timers, *userInfoManager);  // A (three); M
    row(48, "tournament");
    pyramid = std::make_unique<Pyramid::PyramidController>(*timestamps, *client, popUpFactory.get());  // A (two aspects); N
    row(49, "pyramid");
    conversionOffers = std::make_unique<::Varko::ConversionOffers::ConversionOfferController>(*client, *popUpFactory);  // A
    row(50, "conversionOffers");
    offerWindows = std::make_unique<OfferWindows>(*this, *locationPopUps);
    offers = std::make_unique<::Varko::Offers::OfferController>(*client, *actionQueue, *offerWindows);  // N; C
    player->evLinkRewardChanged.Subscribe([o = offers.get()] { o->OnPlayerLinkRewardChanged(); });
    player->evRewardBoxReady.Subscribe([o = offers.get()] { o->OnRewardBoxReady(); });
    row(51, "offers");
    contextualOffers = std::make_unique<::Varko::ContextualOffers::ContextualOffersController>(
        *client, *bundleManager, *timers, *popUpFactory, *actionQueue, *shop);  // A
    row(52, "contextualOffers");
    contractOffers = std::make_unique<::Varko::ContractOffers::ContractOfferController>(*client, *bundleManager, *shop,
                                                                               *actionQueue);  // A
    row(53, "contractOffers");
    cascadeOffers = std::make_unique<::Varko::CascadeOffers::CascadeOfferController>(*bundleManager, *actionQueue, *shop);
    row(54, "cascadeOffers");
    focusManager = std::make_unique<Focus::FocusManager>();
    row(55, "focusManager");
    journalList = std::make_unique<::Varko::Journal::JournalList>(*client, *timestamps);  // A (three aspects)
    row(56, "journalList");
    achievementList = std::make_unique<Achievements::AchievementList>(
        *client,
        [factory = popUpFactory.get()](std::int32_t id, std::int64_t finishPoints) {
            Achievements::AchievementPopUps::ShowAchievementNotification(*factory, id, finishPoints);
        },
        *googleGamesManager);  // A (two aspects); N
    row(57, "achievementList");
    gameSettings = std::make_unique<Settings::GameSettings>(*externalStorage, *audio, *localizationManager,
                                                            Platform::Haptics::Instance());
    row(58, "gameSettings");
    advEnergy = std::make_unique<Ads::AdvEnergy>(*client);  // A
    row(59, "advEnergy");
    advCoins = std::make_unique<Ads::AdvCoins>(*client);  // A
    row(60, "advCoins");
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
    RateApp::RateAppButton::SetController(rateApp.get());
    row(66, "rateApp");
    shieldTools = std::make_unique<PlayerShieldTools>(*player);
    // The bonus holder the shield list is handed in the table is never read by it: left out.
    locationShieldList = std::make_unique<Locations::LocationShieldList>(*client, *shieldTools, *locationPopUps, *timers,
                                                                         *locationManager);  // A (two aspects)
    row(67, "locationShieldList");
    inviteManager = std::make_unique<Framework::InviteManager>(*localizationManager, *logonHandler);
    row(68, "inviteManager");
    news = std::make_unique<::Varko::News::NewsCache>();
    row(69, "news");
    challengeNavigation = std::make_unique<ChallengeNavigation>(*navigationManager);
    challenges = std::make_unique<Challenge::ChallengesImpl>(*client, *timers, *actionQueue, *bundleManager, *shop,
                                                             *challengeNavigation,
                                                             [t = tutorial.get()] { return t != nullptr && t->Active(); });  // S; C; A (three); N
    challenges->SetBattlePassOffer([factory = popUpFactory.get()](Features::IChallenges& module, Features::ChallengeId id, std::int32_t factor) {
        Challenge::View::ChallengePopUps::ShowChallengeBattlePassPurchasePopUp(*factory, module, id, factor, {});
    });
    row(70, "challenges");
    competitionManager = std::make_unique<::Varko::Competition::CompetitionManager>(
        *client, *timers, [u = userInfoManager.get()] { return u->MyId(); }, *actionQueue, *bundleManager, *challenges,
        [](Engine::Routine routine) { Game::StartRoutine(std::move(routine)); });  // M; C; A (two)
    row(71, "competitionManager");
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
    piggyBankState = std::make_unique<PiggyBankState>(*piggyBank);
    director = std::make_unique<GameDirector>(GameDirectorDeps{
        *counters, *actionQueue, *client, *bundleManager, *configManager, *localizationManager, *popUpFactory,
        *logonHandler, *navigationManager, *events, *loadingMonitor, *googleGamesManager, *audio, *vibration, *externalStorage,
        *purchaseManager, revenueAnalytics.get(), *rewardedVideo, *offerwall, *interstitials, *gameSettings, *rateApp,
        *inviteManager, *screenTimeManager, *facebookFriends, *shop, *tutorial, *jackpotController, *bandit, *player,
        *hintManager, *bonusHolder, *offers, *locationManager, *premiumMode, *miniTournament, *piggyBank, challenges.get(),
        *profileManager, *news, *questionnaireController});  // C; M; E
    GameLinks::environment = [this]() -> const Services::MobileEnvironmentApi& { return Director().Env(); };
    row(76, "director");

    // What the settings window and the user reports reach of the context.
    {
        auto& links = Settings::SettingsWindowLinks::Current();
        links.settings = gameSettings.get();
        links.localization = localizationManager.get();
        links.logonHandler = logonHandler.get();
        links.environment = [d = director.get()]() -> const Services::MobileEnvironmentApi* { return d->EnvOrNull().get(); };
        links.googleGamesLoginSupported = [g = googleGamesManager.get()] { return g->IsLoginSupported(); };
        links.myUserId = [d = director.get()]() -> std::int64_t {
            const auto env = d->EnvOrNull();
            return env ? env->UserDesc.Id : 0;
        };
        links.deleteAccount = [d = director.get()](std::function<void(bool)> onResult) { d->DeleteAccount(std::move(onResult)); };
        links.restartForLanguageSwitch = [] { Game::Restart(GameRestartReason::LanguageSwitch); };
        links.socialLogin = [profiles = profileManager.get()](Services::LogonMode mode) { (void)profiles->SocialLoginAsync(mode); };

        auto& reports = Util::UserReporterLinks::Current();
        reports.configManager = configManager.get();
        reports.bundles = bundleManager.get();
        reports.logItems = [this] {
            const auto& items = LogBuffer().Items();
            return std::vector<Core::LogBufferItem>(items.begin(), items.end());
        };
        reports.reportHeaders = [this] {
            std::vector<std::pair<std::string, std::string>> lines;
            for (auto& [name, value] : GameReportHeaders().ToVector()) lines.emplace_back(name.value_or(""), value.value_or(""));
            return lines;
        };
        reports.environment = links.environment;
        reports.service = &Platform::UserReporting::Instance();
    }

    // Wiring.
    shop->SetCascadeOffers(cascadeOffers.get());
    profileManager->SetPopupFactory(popUpFactory.get());
    pyramidBonuses = std::make_unique<PyramidBonuses>(*pyramid);
    prizeWheel = std::make_unique<MenuPrizeWheel>(*varkoWheelController);
    menuWindows = std::make_unique<MenuWindows>(*popUpFactory);
    attackTarget = std::make_unique<AttackRandomTarget>(*actionAttack);
    client->RegisterEventHandler([this](const BrisenKovald::Server::IServerEvent& event) {
        if (std::holds_alternative<BrisenKovald::Server::ServerEvent_ConnectionError>(event) ||
            std::holds_alternative<BrisenKovald::Server::ServerEvent_Disconnected>(event)) {
            connectionLost.Invoke();
        }
    });
    navigationManager->Init(*counters, *bundleManager, *configManager, *locationManager, *popUpFactory, *actionAttack,
                            *actionRaid, *tournament, *competitionManager, *avatarUsers, *bandit);
    RegisterModules(*actors);
    RegisterModules(*challenges);
    for (const auto& type : moduleOrder) modules.at(type)->ModuleInit(*this);

    AddSystems();

    // Report-header sources: player, bundle manager, counters.
    reportHeaderSources.emplace_back([p = player.get()] { return p->GameReportHeaders().ToVector(); });
    reportHeaderSources.emplace_back([bundles = bundleManager.get()] {
        std::vector<GameReportHeader> lines;
        for (auto& [key, value] : bundles->GameReportHeaders()) lines.emplace_back(key, value);
        return lines;
    });
    reportHeaderSources.emplace_back([c = counters.get()] { return c->GameReportHeaders().ToVector(); });
}

void GameContext::AddSystems() {
    Engine::World* world = Engine::World::DefaultOrNull();
    if (world == nullptr) {
        Engine::Log::Warning("[GameContext] [Init] No entity world: the per-frame systems are not added");
        return;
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
    Framework::TextFormatSystems::AddTo(*world, *localizationManager, *timers, *timestamps,
                                        [this](Framework::ChannelId id) { return ChannelOrNull(id); });
    // The user widgets: their subscriptions after a format change, then their repaints after the
    // mailbox has tagged the widgets of the records updated this frame.
    world->AddSystem<Framework::Users::UserWidgetFormatChangedHandlingSystem>([]() -> std::int64_t {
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

void GameContext::RegisterModules(Framework::IModule& module) {
    for (const auto& [type, instance] : module.ModuleDecl()) {
        if (type == std::type_index(typeid(Framework::IModule))) {
            throw std::invalid_argument("Module type cannot be IModule itself");
        }
        if (instance == nullptr) {
            throw std::invalid_argument(Engine::Format("{0} cannot be assigned from {1}", Framework::TypeName(type), "null"));
        }
        if (modules.contains(type)) {
            throw std::logic_error("Module " + Framework::TypeName(type) + " already registered");
        }
        modules.emplace(type, instance);
        moduleOrder.push_back(type);
    }
}

Framework::IChannel* GameContext::ChannelOrNull(Framework::ChannelId channelId) {
    if (channelId == Framework::ChannelId::Timers) return timers.get();
    if (channelId == Framework::ChannelId::Timestamps) return timestamps.get();
    if (channelId == Framework::ChannelId::UserInfoManager) return userInfoManager.get();
    return nullptr;
}

bool GameContext::Require(std::type_index type, Framework::IModule*& module) {
    auto found = modules.find(type);
    if (found == modules.end()) return false;
    module = found->second;
    return true;
}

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
    notificationsHandler = &notifications;
    attributionTracker = &attribution;
    deepLinks = &links;
    tracker = &loadingTracker;

    // The analytics pipeline becomes the fourth log observer and first sees the buffered log,
    // oldest entry first; the buffer itself is left as it is.
    eventsLogSubscription = Framework::ILogObserver::Register(*events);
    const auto& items = logBuffer->Items();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        events->OnLogMessage(it->Message, it->StackTraceOrNull.value_or(std::string()), it->LogType);
    }
    NavigationManager().PostInit();
    HintManager().Init(Client());

    Engine::GameObject* appEvents = Engine::GameObject::Create("AppEvents");
    appEvents->SetHideFlags(Engine::HideFlags::DontSave);
    appEvents->AddComponent<AppEvents>();
    Engine::Object::DontDestroyOnLoad(appEvents);

    status = GameContextStatus::Initialized;
    LoadingMonitor().SetStep(LoadingStep::Initialized);
}

void GameContext::Start() {
    CheckStatus(GameContextStatus::Initialized);
    if (Engine::SceneManager::ActiveSceneBuildIndex() != 0) return;
    status = GameContextStatus::Starting;
    Game::StartRoutine(StartRoutine());
}

Engine::Routine GameContext::StartRoutine() {
    Engine::Log::Info("[GameContext] [InitFacebookRoutine]");
    Platform::FacebookSdk& facebook = Platform::FacebookSdk::Instance();
    if (!facebook.IsInitialized()) {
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
        games.GoogleGamesLogin().Authenticate([this](Platform::SignInStatus) { googleGamesReported = true; });
        co_await Engine::WaitUntil([this] { return googleGamesReported; });
    }

    LoadingMonitor().SetStep(LoadingStep::Facebook);
    co_await Director().StartupRoutine(NotificationsHandler(), AttributionTracker(), DeepLinks(), Tracker());

    status = GameContextStatus::Started;
    LoadingMonitor().SetStep(LoadingStep::Complete);
}

void GameContext::Restart(ResetHook resetHook) {
    if (status == GameContextStatus::Initialized) {
        // Initialised but not started: nothing to tear down.
        Start();
        return;
    }
    Game::StartIsolatedRoutine(RestartRoutine(std::move(resetHook)));
}

Engine::Routine GameContext::RestartRoutine(ResetHook resetHook) {
    std::weak_ptr<bool> self = alive;
    // A second restart waits while the first one tears down.
    while (status == GameContextStatus::Stopping) {
        co_await Engine::NextFrame();
        if (self.expired()) co_return;
    }
    status = GameContextStatus::Stopping;
    co_await Engine::EndOfFrame();
    if (self.expired()) co_return;
    Engine::Log::Info("[GameContext] [Restart] tearing down");

    Client().DisconnectNow();
    GameSpeedupController().Reset();
    CompetitionManager().Reset();
    MiniTournament().Reset();
    Challenges().Reset();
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
    ActionQueue().Clear();
    // A toast that was queued is gone with the queue: the next level reached may show one.
    AchievementList().OnActionQueueCleared();
    if (resetHook) resetHook();
    GoogleGamesManager().Reset();

    const Engine::Task<void> sceneLoad = Engine::SceneManager::LoadSceneAsync(0);
    co_await Engine::WaitForTask(sceneLoad);
    if (self.expired()) co_return;

    Counters& c = GetCounters();
    c.SetValue(CounterID::NumNavigationTasks, 0);
    c.SetValue(CounterID::NumImportantAnimations, 0);
    c.SetValue(CounterID::NumActiveMinigames, 0);
    c.SetValue(CounterID::NumPendingMinigames, 0);
    c.SetValue(CounterID::NumVipOfferFromMinigames, 0);
    c.SetValue(CounterID::NumVipOfferFromAutorepair, 0);

    status = GameContextStatus::Initialized;
    Start();
}

// Getters ----------------------------------------------------------------------------------------------

Counters& GameContext::GetCounters() const { return Required(counters); }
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
Core::Timers& GameContext::Timers() const { return Required(timers); }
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

Features::IMiniTournament* GameContext::BanditMiniTournamentOrNull() { return miniTournament.get(); }
Features::ILeaderboards* GameContext::MenuLeaderboardsOrNull() { return leaderboard.get(); }

bool GameContext::IsFacebookLoggedIn() { return logonHandler != nullptr && logonHandler->IsFacebookLoggedIn(); }

void GameContext::LoginToFacebook() {
    if (profileManager != nullptr) (void)profileManager->SocialLoginAsync(Services::LogonMode::Facebook);
}
Pyramid::PyramidController& GameContext::Pyramid() const { return Required(pyramid); }
void GameContext::NavigateBack() {
    if (navigationManager != nullptr) (void)navigationManager->NavigateBack();
}
Features::IShuffleController* GameContext::MenuShuffleOrNull() { return shuffle.get(); }
std::shared_ptr<const Tournament::TournamentLeaguesDesc> GameContext::TournamentLeaguesOrNull() {
    if (configManager == nullptr) return nullptr;
    try {
        return configManager->GetTournamentLeaguesDesc<Tournament::TournamentLeaguesDesc>();
    } catch (const Framework::Bundles::AssetNotFoundException&) {
        return nullptr;
    }
}
bool GameContext::ShowPrizeWheel() {
    if (varkoWheelController == nullptr) return false;
    varkoWheelController->ShowVarkoWheel();
    return true;
}

bool GameContext::ShowBonusInfoPopup(BrisenKovald::Enums::BonusType type) {
    Bonuses::BonusAspectBase* bonus = nullptr;
    if (bonusHolder == nullptr || popUpFactory == nullptr || !bonusHolder->TryGetOneBonus(type, bonus)) return false;
    Bonuses::BonusInfoPopup::ShowBonusInfoPopup(*popUpFactory, bonus);
    return true;
}

void GameContext::TriggerInterstitial(Ads::InterstitialPlacement placement) {
    if (interstitials != nullptr) interstitials->TriggerInterstitial(placement, nullptr);
}

std::optional<std::vector<BrisenKovald::Server::ItemOrBonus>> GameContext::LinkRewardOrNull() {
    return player != nullptr ? player->LinkRewardOrNull() : std::nullopt;
}

void GameContext::NavigateToShuffle() {
    if (navigationManager != nullptr) (void)navigationManager->NavigateToShuffle();
}
bool GameContext::ShowRewardedVideo(Ads::RewardVideoPlacement placement, std::function<void(bool)> onComplete) {
    return rewardedVideo != nullptr && rewardedVideo->ShowRewardedVideo(placement, std::move(onComplete));
}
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
Features::IOfferTrigger& GameContext::Offers() const { return Required(offers); }
::Varko::Offers::OfferController& GameContext::OfferController() const { return Required(offers); }
::Varko::ConversionOffers::ConversionOfferController& GameContext::ConversionOffers() const {
    return Required(conversionOffers);
}
Features::IOfferTrigger* GameContext::OffersOrNull() { return offers.get(); }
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
Features::IChallenges* GameContext::CheatChallengesOrNull() { return challenges.get(); }
Features::IScreenNavigation* GameContext::CheatNavigationOrNull() { return navigationManager.get(); }
std::string GameContext::CheatVersion() { return Game::VersionWithSuffix(); }
std::int64_t GameContext::CheatMyId() { return userInfoManager ? userInfoManager->MyId() : 0; }
std::int64_t GameContext::CheatEnvironmentUserId() { return Director().Env().UserDesc.Id; }
bool GameContext::CheatDeveloperBuild() { return director && director->DirectConnectionAllowed(); }
std::string GameContext::CheatDeveloperHost() { return Game::Options().developerHost; }
void GameContext::CheatSetConnection(const std::optional<Cheats::CheatConnection>& connection) {
    if (!connection) {
        Director().ClearCustomConnectionParams();
        return;
    }
    Director().SetCustomConnectionParams(ConnectionParams{connection->host, connection->port, connection->user});
}
void GameContext::CheatSetTokenOverride(std::string token) { Director().SetTokenOverride(std::move(token)); }
void GameContext::CheatSetReferrerId(const std::string& id) { Director().SetReferrerId(id); }
void GameContext::CheatSetVersionSuffix(const std::string& suffix) { Game::SetVersionSuffix(suffix); }
void GameContext::CheatRestart() { Game::Restart(GameRestartReason::Cheat); }
void GameContext::CheatQuit() { Game::Quit(); }
Features::IRandomAttackTarget* GameContext::RandomAttackTargetOrNull() {
    return attackTarget.get();
}
const Services::MobileEnvironmentApi* GameContext::EnvironmentOrNull() {
    // The director keeps the environment for the session.
    return director ? director->EnvOrNull().get() : nullptr;
}

void GameContext::NavigateToPyramidInvite() {
    if (navigationManager) navigationManager->NavigateToPyramidInvite();
}
void GameContext::NavigateToAchievements() {
    if (navigationManager) navigationManager->NavigateToAchievements();
}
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
    std::vector<GameReportHeader> lines;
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
    const auto startTicks = Engine::Time::UtcNowTicks() -
                            static_cast<std::int64_t>(Engine::Time::RealtimeSinceStartupAsDouble() * Engine::Time::TicksPerSecond);
    add("Game Started", FormatUtc(startTicks));
    add("Game Status", ToString(status));
    add("Locale", localizationManager && localizationManager->Locale() ? localizationManager->Locale()->id : std::string());
    if (logStats != nullptr) {
        add("Log Stats", Engine::Format("{0} info/debug, {1} warnings, ", logStats->NumMessages(), logStats->NumWarnings()) +
                             Engine::Format("{0} errors, {1} assertions, {2} exceptions", logStats->NumErrors(),
                                            logStats->NumAssertions(), logStats->NumExceptions()));
        const double total = static_cast<double>(logStats->NumMessages()) + logStats->NumWarnings() +
                             logStats->NumErrors() + logStats->NumAssertions() + logStats->NumExceptions();
        const double seconds = Engine::Time::UnscaledTimeAsDouble();
        add("Log Rate", Engine::Format("{0:.1f} messages per second", seconds > 0 ? total / seconds : 0.0));
    }
    if (logBuffer != nullptr) {
        add("Log Buffer Capacity", Engine::Format("{0} messages, {1} characters", logBuffer->MaxItems(), logBuffer->MaxChars()));
        add("Log Buffer Contents", Engine::Format("{0} messages, {1} characters", logBuffer->NumItems(), logBuffer->NumChars()));
    }
    const auto env = director ? director->EnvOrNull() : nullptr;
    add("User ID", env ? std::to_string(env->UserDesc.Id) : std::string());
    add("Social ID", env ? env->UserDesc.SocialId : std::string());
    // The token's user and permissions; the token itself is a secret and never shown.
    const Platform::FacebookAccessToken* token = Platform::FacebookSdk::Instance().CurrentAccessToken();
    std::string permissions;
    if (token != nullptr) {
        for (const auto& permission : token->Permissions) permissions += (permissions.empty() ? "" : ", ") + permission;
    }
    add("Facebook ID", token != nullptr ? token->UserId : std::string());
    add("Facebook Permissions", permissions);
    for (const auto& source : reportHeaderSources) {
        for (auto& line : source()) lines.push_back(std::move(line));
    }
    return Sequence<GameReportHeader>::Of(std::move(lines));
}

Framework::IPriceCatalog* GameContext::PriceCatalogOrNull() { return shop.get(); }
const Features::IShopCatalog* GameContext::ShopCatalogOrNull() const { return shop.get(); }
Features::IShopWindows* GameContext::ShopWindowsOrNull() const { return shop ? &shop->PopupFactory() : nullptr; }
Ads::IAdvReward* GameContext::AdvCoinsOrNull() { return advCoins.get(); }
Engine::RoutineHost* GameContext::RoutineHostOrNull() { return Game::RoutineHostOrNull(); }

std::vector<BrisenKovald::Enums::BanditSlot> GameContext::MainBanditSlots() {
    return bandit ? bandit->BanditSlots(Bandit::BanditManager::BASE_BANDIT_ID) : std::vector<BrisenKovald::Enums::BanditSlot>{};
}

bool GameContext::TryShowLevelUpPopup(std::function<void(bool)> callBack) {
    if (director) return director->TryShowLevelUpPopup(std::move(callBack));
    if (callBack) callBack(false);
    return false;
}
Features::IShop* GameContext::JackpotShopOrNull() { return premiumShop.get(); }
Features::IActionRaid* GameContext::ActionRaidOrNull() { return actionRaid.get(); }
Engine::GameObject* GameContext::PlaceForBonusOrNull(const BrisenKovald::Server::ItemOrBonus* reward) {
    return Game::GetPlaceForBonusOrNull(reward);
}

void GameContext::ShowChallengeRewardPopup(Features::IChallenges& module, Features::ChallengeId id) {
    Challenge::View::ChallengePopUps::ShowChallengeRewardPopup(PopUpFactory(), module, id);
}

Ads::IAdvReward* GameContext::AdvEnergyOrNull() { return advEnergy.get(); }

bool GameContext::IsHintActive(std::string_view key) { return hintManager && hintManager->CheckHintActive(key); }

Engine::Event<const std::string&>* GameContext::HintChangedOrNull() {
    return hintManager ? &hintManager->HintChanged : nullptr;
}

void GameContext::FillLocationInputs(Ads::AdvCoinsButtonInputs& inputs) {
    if (player) {
        inputs.hasRepairTool = player->ToolExists(BrisenKovald::Enums::ItemType::toolRepair);
        inputs.repairToolAmount = player->ToolAmount(BrisenKovald::Enums::ItemType::toolRepair);
    }
    if (locationManager) {
        inputs.canFastRepair = locationManager->CanFastRepair(locationManager->ActiveLocation());
        inputs.activeLocationBuilt = locationManager->IsActiveLocationBuilt();
    }
}

bool GameContext::TutorialActive() { return tutorial && tutorial->Active(); }
std::int32_t GameContext::PlayerEnergy() { return player ? player->Energy() : 0; }
std::int32_t GameContext::PlayerLevel() { return player ? player->LevelInfo().CurrentLevel() : 0; }
std::int32_t GameContext::EnergyBaseMaxNum() { return player ? player->EnergyBaseMaxNum() : 0; }
std::int32_t GameContext::ShieldsBaseMaxNum() { return player ? player->ShieldsBaseMaxNum() : 0; }

Engine::Event<>* GameContext::RepairToolsChangedOrNull() { return player ? &repairToolsChanged : nullptr; }

void GameContext::TutorialOnPurchase() {
    if (tutorial) tutorial->OnPurchase();
}

bool GameContext::TriggerOfferSync(Features::OfferTrigger trigger) { return offers && offers->TriggerSync(trigger); }

// The main menu's header is not part of this client yet.
void GameContext::SetMenuHeaderState(bool /*shown*/) {}

void GameContext::HideHintObject(Engine::GameObject& bubble) { SetHintObjectShown(bubble, false); }

void GameContext::SetHintObjectShown(Engine::GameObject& marker, bool shown) {
    if (auto* hint = marker.GetComponentInChildren<::Varko::Tutorial::HintObject>(true)) {
        hint->SetState(shown ? ::Varko::Tutorial::HintObjectState::Shown : ::Varko::Tutorial::HintObjectState::Hidden);
    }
}

void GameContext::ShowVipOffer(std::function<void()> onComplete) {
    try {
        if (popUpFactory && Bonuses::VipPopUps::ShowVipOffer(*popUpFactory, onComplete) != nullptr) return;
    } catch (const Framework::Bundles::AssetNotFoundException& missing) {
        Engine::Log::WarningF("[PopUpFactory] [ShowVipOffer] the window is missing: {0}", missing.what());
    }
    // No offer: the caller goes on at once.
    if (onComplete) onComplete();
}

void GameContext::ShowRaidResultPopup(bool perfectRaid) {
    if (popUpFactory) Locations::MinigameResultTemplates::ShowRaidResultPopup(*popUpFactory, perfectRaid);
}

std::int64_t GameContext::PlayerLevelScore() { return player ? player->LevelInfo().Score() : 0; }


bool GameContext::HasFriendsPermission() { return logonHandler && logonHandler->HasFriendsPermission(); }

void GameContext::AddFriendsPermission() {
    if (logonHandler) logonHandler->AddFriendsPermission();
}

void GameContext::SocialLoginFacebook() {
    if (profileManager) (void)profileManager->SocialLoginAsync(Services::LogonMode::Facebook);
}

void GameContext::ShowAttackResultPopup() {
    if (popUpFactory) Locations::MinigameResultTemplates::ShowAttackResultPopup(*popUpFactory);
}

void GameContext::ShowAttackFriendsPopup() {
    if (popUpFactory) Locations::MinigameResultTemplates::ShowAttackFriendsPopup(*popUpFactory);
}

void GameContext::ShowLoginFacebookSuggwstion() {
    if (popUpFactory) Locations::MinigameResultTemplates::ShowLoginFacebookSuggwstion(*popUpFactory, [this] { SocialLoginFacebook(); });
}

void GameContext::ShowRevengePopup() {
    if (journalPopUps) journalPopUps->ShowRevengePopup();
}

void GameContext::ChangeSortingLayerRecursive(Engine::GameObject& root, std::string_view from, std::string_view to) {
    Game::ChangeSortingLayerRecursive(root, from, to);
}

void GameContext::NavigateToField() {
    if (navigationManager) navigationManager->NavigateToField();
}

void GameContext::TriggerOffer(Features::OfferTrigger trigger) {
    if (offers) offers->Trigger(trigger);
}

void GameContext::ShowLockedLocationPopup() {
    if (popUpFactory) Locations::MapTemplates::ShowLockedLocationPopup(*popUpFactory);
}

void GameContext::ShowDefendedLocationBonusAwaitPopup(std::int32_t locationId, std::function<void()> onEnterLocation) {
    if (popUpFactory) Locations::DefendedLocationBonusInfo::Show(*popUpFactory, locationId, std::move(onEnterLocation));
}

}  // namespace Varko::Core
