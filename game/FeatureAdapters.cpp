/*
 * Nineteen small adapters put the feature interfaces over the managers of the game context, so
 * that a feature sees only the calls it needs. An adapter holds a plain reference to its manager
 * and owns nothing of it, so the manager has to outlive the adapter. Calls go straight through to
 * the manager. Events take one of two ways: some adapters hand out the manager's own event, others
 * subscribe in the constructor, raise the interface's event from the handler and unsubscribe in
 * the destructor. The adapter classes are private to this unit, and the `Make...` functions at the
 * end are the only way to get one.
 */
#include "game/FeatureAdapters.h"

#include <cmath>
#include <ctime>
#include <string>

#include "core/features/IBonusHolder.h"
#include "core/features/IChallengeNavigation.h"
#include "core/features/ICollectingNavigation.h"
#include "core/features/IHints.h"
#include "core/features/ILocationDefenceRewards.h"
#include "core/features/IMenuFeatures.h"
#include "core/features/IMinigameNavigation.h"
#include "core/features/IPiggyBank.h"
#include "core/features/IPlayerData.h"
#include "core/features/IPlayerEnergy.h"
#include "core/features/IPremiumMode.h"
#include "core/features/IRandomAttackTarget.h"
#include "core/features/IShop.h"
#include "core/features/IVarkoBoxController.h"
#include "engine/Player.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/GameObject.h"
#include "game/Game.h"
#include "hud/navigation/NavigationCommand.h"
#include "hud/navigation/NavigationManager.h"
#include "locations/attack/ActionAttack.h"
#include "locations/model/IShieldTools.h"
#include "locations/model/LocationManager.h"
#include "minigames/pyramid/PyramidController.h"
#include "minigames/pyramid/PyramidFriendAspect.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/player/PlayerData.h"
#include "progression/tutorial/HintManager.h"
#include "widgets/users/UserInfo.h"
#include "widgets/users/UserInfoManager.h"
#include "services/friends/IUserInfoDirectory.h"
#include "shop/catalog/ShopController.h"
#include "shop/piggybank/PiggyBankActor.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/BonusShopCostAspect.h"
#include "slot/bonuses/BonusSimpleAspect.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipPopUps.h"
#include "widgets/avatars/IAvatarImages.h"

namespace Varko::Core {

namespace {

/// The user directory as the friends list reads it.
class FriendsUserDirectory final : public Services::IUserInfoDirectory {
public:
    explicit FriendsUserDirectory(Framework::Users::UserInfoManager& users) : users(users) {}
    [[nodiscard]] std::shared_ptr<Services::IUserInfo> GetUserInfo(std::int64_t userId) override {
        // The manager's shared pointer is converted to a pointer to the interface. It is still the
        // same object with shared ownership, not a copy, and a null result stays null. The
        // conversion compiles only while the full user type is included here and derives from this
        // interface.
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
        // The same user object as in `FriendsUserDirectory`, seen through another interface. The
        // friends list and the avatar preloaders therefore share one user record per manager
        // entry, although neither knows the other's interface.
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
        // The three arguments become one command for the navigation manager. They are taken by
        // value and moved on, so the bundle list and both functions are not copied on the way.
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
        // The pointer is passed on as it comes, so the caller has to handle null. The list belongs
        // to the shop's side, not to this adapter, and should not be freed or kept as if it were
        // the caller's.
        return shop.GetGroupOrNull(groupId, affectedItemType);
    }
    // A lot that is no longer in the catalogue reaches the shop as none, which refuses it.
    bool BuyInApp(const Features::IShopLot& lot, PurchaseCallback purchaseCallback) override {
        // The feature knows a lot only by its interface, while the shop wants the catalogue's own
        // pointer. `Held` makes that translation before the callback is moved on.
        return shop.BuyInApp(Held(lot), std::move(purchaseCallback));
    }
    bool BuyInAppWithCascade(const Features::IShopLot& lot, PurchaseCallback purchaseCallback,
                             CascadeCallback cascadeCallback, bool showPurchasedGoods, double lotFactor) override {
        // Both callbacks are moved, while the display flag and the lot factor are passed on
        // unchanged. The lot goes through the same check in `Held` as in `BuyInApp`, so the two
        // ways of buying accept the same lots.
        return shop.BuyInAppWithCascade(Held(lot), std::move(purchaseCallback), std::move(cascadeCallback),
                                        showPurchasedGoods, lotFactor);
    }
    // This is the shop's own event, not a forwarded one. A subscription made through it sits in
    // the shop and does not end with the adapter, so the subscriber has to remove it.
    [[nodiscard]] Engine::Event<>& CatalogUpdateEvent() override { return shop.CatalogUpdateEvent(); }

private:
    // Finds the catalogue's pointer for a lot known only by reference. The lot must be a catalogue
    // `ShopLot`, and the catalogue must still hold that very object under its internal id. For
    // example, if the catalogue now holds a new object under id 7, a reference to the earlier lot
    // 7 gives null, because the addresses differ although the ids match.
    [[nodiscard]] Shop::Catalog::ShopLotPtr Held(const Features::IShopLot& lot) const {
        const auto* own = dynamic_cast<const Shop::Catalog::ShopLot*>(&lot);
        // Another implementation of `IShopLot` has no internal id to look up, so it ends here as
        // null instead of being matched by some other property.
        if (own == nullptr) return nullptr;
        Shop::Catalog::ShopLotPtr held = shop.Catalog().GetLotOrNull(own->InternalId());
        // Comparing addresses, not ids, keeps a purchase from going through with a replacement lot
        // whose contents may differ from what the player was shown.
        return held.get() == own ? held : nullptr;
    }

    Shop::ShopController& shop;
};

/// The locations' defence rewards as the VIP collect-all button reads them.
class LocationDefenceRewards final : public Features::ILocationDefenceRewards {
public:
    explicit LocationDefenceRewards(Locations::LocationManager& locations) : locations(locations) {
        // Two events with the same name meet here: the manager's `LocationUpdated` is subscribed
        // to, and the interface's own `LocationUpdated` is raised with the same location id. The
        // handler captures `this`, so it must not run after the adapter is gone.
        subscription = locations.LocationUpdated.Subscribe([this](std::int32_t id) { LocationUpdated.Invoke(id); });
    }
    // Takes the handler off the manager while the manager still exists. Without this the manager
    // would go on calling into a destroyed adapter.
    ~LocationDefenceRewards() override { locations.LocationUpdated.Unsubscribe(subscription); }
    // A copy would carry the same subscription id and remove it a second time, while the handler
    // would still point at the first object. Deleting the copy operations also keeps the compiler
    // from adding move operations, so the adapter stays at one address.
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
    // The host is asked for on each call and not stored, because it comes and goes with the life
    // cycle of `Game`: it is null before `Game::OnAfterFirstSceneLoad` creates it and after
    // `Game::Shutdown`.
    [[nodiscard]] Engine::RoutineHost* PersistentHostOrNull() override { return Game::RoutineHostOrNull(); }
    void ChangeSortingLayerRecursive(Engine::GameObject& root, std::string_view from, std::string_view to) override {
        // Only renderers that are on layer `from` at this moment are moved to `to`; the others
        // under `root` keep their layer.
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
    // Reads the controller's field at the time of the call. After `SelectRandomTarget` the id has
    // to be read again, since nothing here announces a change.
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
    // Joins the check and the collecting in one call and tells the caller which way it went. False
    // means that `Collect` was not called; true means that it was called and returned without an
    // exception.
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
        // The handler drops both arguments of the pyramid's event, since the interface's event has
        // none. A listener learns only that something changed and reads `BonusCount` again.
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
        // Creating and destroying the aspect both end in the one event `EvAvailabilityChanged`,
        // which does not say which of them happened. The listener calls `IsValidAspect` to learn
        // the present state.
        createdId = wheel.Actor().CreateAspectEvent.Subscribe([this](VarkoWheel::VarkoWheelActor&) { EvAvailabilityChanged.Invoke(); });
        destroyedId = wheel.Actor().DestroyAspectEvent.Subscribe([this](VarkoWheel::VarkoWheelActor&) { EvAvailabilityChanged.Invoke(); });
    }
    ~MenuPrizeWheel() override {
        // The ids belong to the events of the actor seen in the constructor, so `wheel.Actor()`
        // has to return that same actor here. Each id goes back to the event that issued it.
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
        // The log entry is written before the bundle is looked up, so it records the request to
        // show the window even when the template is missing and no window opens.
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
    // Hands out the player's own event, whose arguments are the amount first and the item type
    // second. Subscriptions made through it remain on the player's data after this adapter is
    // destroyed.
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
    // The flag goes to the navigation manager untouched; the adapter neither checks nor remembers
    // whether a collecting run is being resumed.
    Engine::RoutineHandle NavigateToCollecting(bool resumption) override { return navigation.NavigateToCollecting(resumption); }

private:
    Navigation::NavigationManager& navigation;
};

/// The player's hints as the prize wheel reads and ends them.
class PlayerHints final : public Features::IHints {
public:
    explicit PlayerHints(Tutorial::HintManager& hints) : hints(hints) {}
    // Being active and existing are two separate questions to the hint manager, so a caller should
    // not take the answer to one for the answer to the other.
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
            // The box aspect is reduced to a small value with its style and number. Listeners thus
            // need no knowledge of the aspect type and hold no reference to an aspect that may go
            // away later.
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
    // Asks about one premium feature, separately from `IsEnabled`. The two answers come from
    // different calls on the mode, so the HUD should read both instead of working one out from the
    // other.
    [[nodiscard]] bool AdvertBonusActive() const override { return mode.Active(BrisenKovald::Enums::PremiumFeature::ActionAd); }
    [[nodiscard]] Engine::Event<>& EvChanged() override { return mode.EvChanged; }

private:
    Bonuses::PremiumMode& mode;
};

/// The player's data as the shop and its windows read it; its change events are forwarded.
class ShopPlayerData final : public Features::IPlayerData {
public:
    // Two player events are forwarded with their arguments in the same order: packed type then
    // count for consumables, but amount then type for tools. Both orders matter to subscribers, as
    // the first argument means a different thing in each.
    explicit ShopPlayerData(Player::PlayerData& player) : player(player) {
        consumableId = player.evConsumableItemChanged.Subscribe(
            [this](std::int32_t packedType, std::int64_t count) { EvConsumableItemChanged.Invoke(packedType, count); });
        toolsId = player.evToolsChanged.Subscribe(
            [this](std::int64_t amount, BrisenKovald::Enums::ItemType type) { EvToolsChanged.Invoke(amount, type); });
    }
    ~ShopPlayerData() override {
        // Each id must go back to the event that issued it. Swapping the two would leave a handler
        // behind that still captures this adapter.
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
    // Returned by reference from the player's data, so a listener is told by the player directly
    // and this class needs no subscription or destructor of its own.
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
    // Turns the registry's answer with an output pointer into an optional value. Both a refusal
    // and a null pointer give an empty optional, so the caller has one case to check.
    [[nodiscard]] std::optional<Features::BonusInfo> TryGetOneBonus(BrisenKovald::Enums::BonusType type) const override {
        Bonuses::BonusAspectBase* bonus = nullptr;
        if (!holder.TryGetOneBonus(type, bonus) || bonus == nullptr) return std::nullopt;
        return Describe(*bonus);
    }
    // Returns descriptions by value, so the result stays usable when the registry changes later.
    // An unknown type or a missing list gives an empty vector, and null entries are skipped: a
    // list of three with one null gives two descriptions.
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
    // Copies what the shop needs out of a bonus. The two casts are independent tests, and the
    // fields of a kind are filled in only together with its flag, so a reader should check
    // `Simple` before `Factor` and `ShopCost` before the two group fields.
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

}  // namespace

// The caller owns the returned adapter through its interface and has to destroy it before the
// manager passed in. Each call builds a new adapter; nothing is shared or cached between calls.
std::unique_ptr<Services::IUserInfoDirectory> MakeFriendsUserDirectory(Framework::Users::UserInfoManager& users) { return std::make_unique<FriendsUserDirectory>(users); }
std::unique_ptr<Util::IAvatarUserDirectory> MakeAvatarDirectory(Framework::Users::UserInfoManager& users) { return std::make_unique<AvatarDirectory>(users); }
std::unique_ptr<Features::IChallengeNavigation> MakeChallengeNavigation(Navigation::NavigationManager& navigation) { return std::make_unique<ChallengeNavigation>(navigation); }
std::unique_ptr<Features::IShop> MakePremiumShop(Shop::ShopController& shop) { return std::make_unique<PremiumShop>(shop); }
// This adapter is subscribed from the moment it is made, so location updates raised before this
// call are not passed on.
std::unique_ptr<Features::ILocationDefenceRewards> MakeLocationDefenceRewards(Locations::LocationManager& locations) { return std::make_unique<LocationDefenceRewards>(locations); }
std::unique_ptr<Features::IMinigameNavigation> MakeMinigameNavigation(Navigation::NavigationManager& navigation) { return std::make_unique<MinigameNavigation>(navigation); }
std::unique_ptr<Features::IRandomAttackTarget> MakeAttackRandomTarget(Locations::ActionAttack& attack) { return std::make_unique<AttackRandomTarget>(attack); }
std::unique_ptr<Features::IPiggyBank> MakePiggyBankState(PiggyBank::PiggyBankActor& actor) { return std::make_unique<PiggyBankState>(actor); }
std::unique_ptr<Features::IPyramidBonuses> MakePyramidBonuses(Pyramid::PyramidController& pyramid) { return std::make_unique<PyramidBonuses>(pyramid); }
std::unique_ptr<Features::IPrizeWheel> MakeMenuPrizeWheel(VarkoWheel::VarkoWheelController& wheel) { return std::make_unique<MenuPrizeWheel>(wheel); }
std::unique_ptr<Features::IMenuWindows> MakeMenuWindows(PopUpFactory& factory) { return std::make_unique<MenuWindows>(factory); }
std::unique_ptr<Locations::IShieldTools> MakePlayerShieldTools(Player::PlayerData& player) { return std::make_unique<PlayerShieldTools>(player); }
std::unique_ptr<Features::ICollectingNavigation> MakeCollectingNavigation(Navigation::NavigationManager& navigation) { return std::make_unique<CollectingNavigation>(navigation); }
std::unique_ptr<Features::IHints> MakePlayerHints(Tutorial::HintManager& hints) { return std::make_unique<PlayerHints>(hints); }
std::unique_ptr<Features::IVarkoBoxController> MakeVarkoBoxCounts(VarkoBox::VarkoBoxController& boxes) { return std::make_unique<VarkoBoxCounts>(boxes); }
std::unique_ptr<Features::IPremiumMode> MakeHudPremiumMode(Bonuses::PremiumMode& mode) { return std::make_unique<HudPremiumMode>(mode); }
std::unique_ptr<Features::IPlayerData> MakeShopPlayerData(Player::PlayerData& player) { return std::make_unique<ShopPlayerData>(player); }
std::unique_ptr<Features::IPlayerEnergy> MakeBanditPlayerEnergy(Player::PlayerData& player) { return std::make_unique<BanditPlayerEnergy>(player); }
// Two holders made over the same registry have their own subscriptions and their own events, so
// destroying one does not silence the other.
std::unique_ptr<Features::IBonusHolder> MakeShopBonusHolder(Bonuses::BonusHolder& holder) { return std::make_unique<ShopBonusHolder>(holder); }

}  // namespace Varko::Core
