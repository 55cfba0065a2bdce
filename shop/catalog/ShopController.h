#pragma once
// The shop service: the catalogue in step with the server and the store, price factors, lot
// cooldowns, and every purchase from its start to its one result.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/features/IShopCatalog.h"
#include "core/views/widgets/IPriceCatalog.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHost.h"
#include "server/protocol/Enums.h"
#include "shop/catalog/KeyedEvent.h"
#include "shop/catalog/PurchasedGoods.h"
#include "shop/catalog/ShopCatalog.h"
#include "shop/catalog/ShopLotPriceMode.h"

namespace google::protobuf {
class Message;
}
namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Analytics {
class Events;
}
namespace Varko::Client {
class AspectGameTime;
class ServerClient;
struct ClientConfig;
}
namespace Varko::Core {
class PopUpFactory;
class Timers;
class WaitingPopup;
}
namespace Varko::Framework::Bundles {
class IAssetProvider;
}
namespace Varko::Payments {
class IPurchaseManager;
enum class PurchaseResult : std::int32_t;
}
namespace Varko::Services {
class ExternalStorage;
}
namespace Varko::Features {
class IBonusHolder;
class IPlayerData;
}

namespace Varko::Shop {

namespace Client {
class ShopAspect;
class ShopTimerAspect;
}  // namespace Client

class ICascadeOffers;
class ShopPopupFactory;

/// Contract:
/// - The server decides every purchase. A purchase sends one item action on the shop item and
///   stays pending (one per lot id) until the server's `PurchaseStatus` for its lot ends it, or a
///   failing store result ends it for its product; the caller's callback hears the result exactly
///   once. A purchase that cannot start (no lot, wrong price kind, a purchase of the lot already
///   pending, no shop item mirrored) calls back false at once and leaves nothing pending.
/// - `BuyInGame`/`BuyInApp` show a waiting pop-up while the purchase is pending and close it
///   before calling back.
/// - Each `MsgShop.Shop` rebuilds the catalogue; once the store is idle and nothing is pending, the
///   store is asked for the products' data, which is merged in and announced by
///   `CatalogUpdateEvent`.
/// - A store receipt never reaches a log line or a report.
///
/// Made once by the game context (row 28), which registers nothing else for it: the constructor
/// registers, in this order, a client-configuration, a message and a notification handler and the
/// actors of `ShopAspect` and `ShopTimerAspect`. Every dependency outlives it. Main thread only.
class ShopController final : public Framework::IPriceCatalog, public Features::IShopCatalog {
public:
    using PurchaseCallback = std::function<void(bool lotPurchased)>;
    using CascadeCallback = std::function<void(bool cascadeComplete)>;
    using GroupFactorHandler = std::function<void(std::int32_t groupType, double factor)>;
    using ShopLotPtr = Catalog::ShopLotPtr;

    ShopController(Varko::Client::ServerClient& client, Payments::IPurchaseManager& purchaseManager,
                   Framework::Bundles::IAssetProvider& bundleManager, Core::Timers& timers, Analytics::Events& events,
                   Features::IPlayerData& player, Features::IBonusHolder& bonusHolder, Core::PopUpFactory& popUpFactory,
                   Services::ExternalStorage& externalStorage);
    ~ShopController() override;
    ShopController(const ShopController&) = delete;
    ShopController& operator=(const ShopController&) = delete;

    // Purchases (each returns whether the purchase started) ------------------------------------
    bool BuyInGame(const ShopLotPtr& lot, PurchaseCallback purchaseCallback);
    bool BuyInApp(const ShopLotPtr& lot, PurchaseCallback purchaseCallback);
    /// Without the waiting pop-up.
    bool BuyInGameRaw(const ShopLotPtr& lot, PurchaseCallback purchaseCallback);
    bool BuyInAppRaw(const ShopLotPtr& lot, PurchaseCallback purchaseCallback);
    /// A purchase followed, on success, by the lot's cascade offers; the purchase callback runs
    /// first, then the cascade callback, each once.
    bool BuyInAppWithCascade(const ShopLotPtr& lot, PurchaseCallback purchaseCallback, CascadeCallback cascadeCallback,
                             bool showPurchasedGoods, double lotFactor);
    bool BuyInGameWithCascade(const ShopLotPtr& lot, PurchaseCallback purchaseCallback, CascadeCallback cascadeCallback,
                              bool showPurchasedGoods, double lotFactor);
    /// The cascade offers of an already bought lot.
    bool StartInAppCascade(const ShopLotPtr& lot, CascadeCallback cascadeCallback, bool showPurchasedGoods, double lotFactor);
    bool StartInGameCascade(const ShopLotPtr& lot, CascadeCallback cascadeCallback, bool showPurchasedGoods, double lotFactor);

    // Catalogue and factors -----------------------------------------------------------------------
    [[nodiscard]] Catalog::ShopCatalog& Catalog() { return catalog; }
    [[nodiscard]] const Catalog::ShopCatalog& Catalog() const { return catalog; }
    /// Raised after anything that changes what the shop shows; a subscriber is held once.
    void SubscribeCatalogUpdate(const void* owner, std::function<void()> handler);
    void UnsubscribeCatalogUpdate(const void* owner);
    /// Raised per group type whose factor changed; a subscriber is held once.
    void SubscribeGroupFactor(const void* owner, GroupFactorHandler handler);
    void UnsubscribeGroupFactor(const void* owner);
    /// The stored factor; 1.0 when none.
    [[nodiscard]] double GetGroupFactor(std::int32_t groupType) const;
    /// The cooldown of the shop timer item named by the lot's "CoolDownTimer"; none without a
    /// lot or such an item.
    [[nodiscard]] std::shared_ptr<Varko::Client::AspectGameTime> GetLotCooldownOrNull(const Catalog::ShopLot* lot) const;
    void RegisterGroupReplacement(std::string oldGroup, std::string newGroup, std::vector<std::int32_t> affectedTypes,
                                  std::int32_t ownerId);
    void UnregisterGroupReplacement(std::string_view oldGroup, std::int32_t ownerId);

    [[nodiscard]] PurchasedGoods& GetPurchasedGoods() { return purchasedGoods; }
    /// The opener of the shop's windows.
    [[nodiscard]] ShopPopupFactory& PopupFactory() { return *popupFactory; }
    /// The player's data and the bonus registry the shop was built with (its windows read them).
    [[nodiscard]] Features::IPlayerData& Player() { return player; }
    [[nodiscard]] Features::IBonusHolder& BonusHolder() { return bonusHolder; }
    /// The host of the shop's own routines (catalogue update, purchase windows).
    [[nodiscard]] Engine::RoutineHost& Routines() { return routines; }
    /// Set once by the composition root when the cascade offers exist; none until then, and
    /// every cascade then reports false at once.
    [[nodiscard]] ICascadeOffers* CascadeOffers() const { return cascadeOffers; }
    void SetCascadeOffers(ICascadeOffers* value) { cascadeOffers = value; }
    [[nodiscard]] bool HasPendingPurchase(std::string_view lotId) const { return purchaseCallbacks.contains(lotId); }
    [[nodiscard]] std::size_t NumPendingPurchases() const { return purchaseCallbacks.size(); }

    /// Shop group ids from the client configuration; empty until it arrives.
    std::string DiamondGroupId;
    std::string EnergyGroupId;
    std::string CoinsGroupId;
    std::string ComboGroupId;
    std::string RepairToolGroupId;
    std::string CollectRestartToolGroupId;

    /// On restart: empties the catalogue and its replacements, drops every pending purchase
    /// without calling back, and stops the catalogue's store update.
    void Reset();

    // Handlers (registered by the constructor) --------------------------------------------------
    void HandleClientConfig(const Varko::Client::ClientConfig& config);
    void OnServerMessage(const google::protobuf::Message& message);
    void HandleNotifications(BrisenKovald::Enums::NotificationType type,
                             const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify);
    /// The store's result of `BuyProduct`.
    void ProductPurchaseHandled(const std::string& productId, Payments::PurchaseResult result);

    // Price labels ----------------------------------------------------------------------------------
    [[nodiscard]] Engine::Event<>& CatalogUpdateEvent() override { return catalogUpdateForLabels; }
    [[nodiscard]] std::optional<std::string> InAppPriceString(std::string_view shopLotId) const override;

    // Other features ----------------------------------------------------------------------------------
    [[nodiscard]] const std::vector<const Features::IShopLot*>* GetGroupOrNull(
        std::string_view groupId, std::optional<BrisenKovald::Enums::ItemType> affectedItemType) const override;

private:
    /// One of the purchase steps that take a lot and a callback (`BuyInGameRaw`, `BuyInApp`, ...).
    using RawPurchase = bool (ShopController::*)(const ShopLotPtr&, PurchaseCallback);
    /// `StartInGameCascade` or `StartInAppCascade`.
    using CascadeStart = bool (ShopController::*)(const ShopLotPtr&, CascadeCallback, bool, double);
    /// `raw` with the waiting pop-up shown until the purchase's answer.
    bool BuyWhileWaiting(const ShopLotPtr& lot, PurchaseCallback purchaseCallback, RawPurchase raw);
    /// Whether a purchase of `lot` may start: a lot `priced` that way, not pending already, while
    /// the shop item is there; each refusal is logged under `tag`.
    [[nodiscard]] bool MayStartPurchase(const ShopLotPtr& lot, bool (Catalog::ShopLot::*priced)() const, std::string_view tag) const;
    /// `buy`, then on success the lot's cascade by `cascade`; each callback runs once.
    bool BuyThenCascade(const ShopLotPtr& lot, PurchaseCallback purchaseCallback, CascadeCallback cascadeCallback,
                        bool showPurchasedGoods, double lotFactor, RawPurchase buy, CascadeStart cascade);
    void OnCreateShop(Client::ShopAspect* aspect);
    void OnUpdateShop(Client::ShopAspect* aspect);
    void OnRemoveShop(Client::ShopAspect* aspect);
    void OnCreateTimer(Client::ShopTimerAspect* aspect);
    void OnRemoveTimer(Client::ShopTimerAspect* aspect);
    void UpdateGroupFactors(Client::ShopAspect* aspect);
    void RaiseCatalogUpdate();
    Engine::Routine CatalogUpdateRoutine();
    void OnProductListUpdated(bool success);
    /// Drops the lot's pending purchase and returns its callback; empty when none.
    PurchaseCallback TakePending(const std::string& lotId);
    /// The first lot of the product (catalogue order) with a pending purchase; empty when none.
    std::string FirstPendingLotOfProduct(const std::string& productId) const;
    bool StartCascade(const ShopLotPtr& lot, ShopLotPriceMode priceMode, CascadeCallback cascadeCallback,
                      bool showPurchasedGoods, double lotFactor);
    Engine::Routine ShowGoodsThenCall(CascadeCallback cascadeCallback, bool cascadeComplete);

    std::unique_ptr<ShopPopupFactory> popupFactory;
    Catalog::ShopCatalog catalog;
    Client::ShopAspect* aspectOrNull = nullptr;
    std::map<std::string, Client::ShopTimerAspect*, std::less<>> timerAspects;
    std::map<std::string, PurchaseCallback, std::less<>> purchaseCallbacks;
    std::map<std::int32_t, double> groupFactors;
    PurchasedGoods purchasedGoods;
    Payments::IPurchaseManager& purchaseManager;
    Core::Timers& timers;
    const BrisenKovald::Server::ITimeContext& timeContext;
    Analytics::Events& events;
    Features::IPlayerData& player;
    Features::IBonusHolder& bonusHolder;
    /// What other features read of a group: the lots as `IShopLot`, kept per group until its
    /// lots change.
    mutable std::map<std::string, std::vector<const Features::IShopLot*>, std::less<>> groupViews;
    ICascadeOffers* cascadeOffers = nullptr;
    Engine::RoutineHandle catalogUpdateRoutine;
    KeyedEvent<> catalogUpdateEvent;
    KeyedEvent<std::int32_t, double> groupFactorEvent;
    /// The price labels' view of `catalogUpdateEvent`.
    Engine::Event<> catalogUpdateForLabels;
    /// Runs the catalogue update and the purchase result windows; dies with the service.
    Engine::RoutineHost routines;
};

}  // namespace Varko::Shop
