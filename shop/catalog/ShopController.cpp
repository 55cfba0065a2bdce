/*
 * Turns purchase requests and server messages into one running shop state. An in-app purchase
 * sends an action through the mirrored shop item, waits for a Pending notification, opens the
 * store for the product, and ends on a later status or a failing store result; an in-game purchase
 * skips the store step. Both park their callback in purchaseCallbacks under the lot id, and
 * whichever answer arrives first takes it out. A new catalogue message rebuilds the lots at once,
 * but asks the store for product data only after that map is empty and the store is idle. Shop and
 * timer items feed the price factors and cooldowns, and changes to this state are announced
 * through RaiseCatalogUpdate.
 */
#include "shop/catalog/ShopController.h"

#include <algorithm>
#include <utility>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "popups/windows/YesNoDialog.h"
#include "core/timers/AspectTime.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "engine/scene/Object.h"
#include "game/shop.pb.h"
#include "server/protocol/Enums.h"
#include "services/analytics/Events.h"
#include "services/payments/IPurchaseManager.h"
#include "core/features/IBonusHolder.h"
#include "shop/catalog/ICascadeOffers.h"
#include "core/features/IPlayerData.h"
#include "shop/catalog/ShopAspect.h"
#include "shop/catalog/ShopTimerAspect.h"
#include "shop/windows/ShopPopupFactory.h"

namespace Varko::Shop {

namespace {

namespace MsgShop = com::brisenkovald::game::protocol::MsgShop;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Enums::PurchaseStatus;
using Payments::PurchaseResult;

// Tag key on a lot; the tag's value is matched against the TimerId of a shop timer item in
// GetLotCooldownOrNull.
constexpr const char* kCoolDownTimer = "CoolDownTimer";

// Callers pass product ids, lot ids and result names only; keep it so, since the text leaves the
// device.
void PaymentReport(Analytics::Events& events, std::string text) {
    events.BackendUserReport(std::move(text), Analytics::BackendUserReportType::Payment);
}

}  // namespace

// popupFactory is the first member declared, so it is built before the catalogue, the maps and the
// references below. Its constructor may keep the reference to this object but must not call into
// it yet.
ShopController::ShopController(Varko::Client::ServerClient& client, Payments::IPurchaseManager& purchaseManager,
                               Framework::Bundles::IAssetProvider& bundleManager, Core::Timers& timers,
                               Analytics::Events& events, Features::IPlayerData& player,
                               Features::IBonusHolder& bonusHolder,
                               Core::PopUpFactory& popUpFactory, Services::ExternalStorage& externalStorage)
    : popupFactory(std::make_unique<ShopPopupFactory>(*this, bundleManager, player, popUpFactory, externalStorage)),
      purchaseManager(purchaseManager),
      timers(timers),
      timeContext(client.TimeContext()),
      events(events),
      player(player),
      bonusHolder(bonusHolder) {
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Varko::Client::ClientConfig>& config) { HandleClientConfig(*config); });
    client.RegisterMessageHandler([this](const google::protobuf::Message& message) { OnServerMessage(message); });
    client.RegisterNotificationHandler(
        [this](NotificationType type, const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) {
            HandleNotifications(type, notify);
        });
    // These callbacks are the only writers of aspectOrNull, so whether a purchase can start
    // depends on the create and remove events arriving here.
    client.RegisterActor<Client::ShopAspect>([this](Varko::Client::ActorBuilder<Client::ShopAspect>& actor) {
        actor.OnCreate([this](Client::ShopAspect* aspect) { OnCreateShop(aspect); });
        actor.OnUpdate([this](Client::ShopAspect* aspect) { OnUpdateShop(aspect); });
        actor.OnRemove([this](Client::ShopAspect* aspect) { OnRemoveShop(aspect); });
    });
    client.RegisterActor<Client::ShopTimerAspect>([this](Varko::Client::ActorBuilder<Client::ShopTimerAspect>& actor) {
        actor.OnCreate([this](Client::ShopTimerAspect* aspect) { OnCreateTimer(aspect); });
        actor.OnRemove([this](Client::ShopTimerAspect* aspect) { OnRemoveTimer(aspect); });
    });
}

// The subscription is keyed by this object and may still be open if the product list was requested
// but not yet answered; left in place, the store would call into a destroyed controller.
ShopController::~ShopController() { purchaseManager.UnsubscribeProductListUpdateEvent(this); }

// Purchases ----------------------------------------------------------------------------------------

bool ShopController::BuyInGame(const ShopLotPtr& lot, PurchaseCallback purchaseCallback) {
    return BuyWhileWaiting(lot, std::move(purchaseCallback), &ShopController::BuyInGameRaw);
}

bool ShopController::BuyInApp(const ShopLotPtr& lot, PurchaseCallback purchaseCallback) {
    return BuyWhileWaiting(lot, std::move(purchaseCallback), &ShopController::BuyInAppRaw);
}

// Wraps the callback, runs the raw purchase, then shows the pop-up. The shared holder is needed
// because the wrapper is handed over before there is a pop-up to put in it; both sides see the
// same slot.
bool ShopController::BuyWhileWaiting(const ShopLotPtr& lot, PurchaseCallback purchaseCallback, RawPurchase raw) {
    // The wrapper closes the waiting pop-up before the caller hears the result. A purchase that
    // fails to start calls it before the pop-up exists, so there is nothing to close then.
    auto waiting = std::make_shared<Engine::Ref<Core::WaitingPopup>>();
    PurchaseCallback wrapper = [waiting, callback = std::move(purchaseCallback)](bool lotPurchased) {
        // The reference yields null if the pop-up is already gone, so a window closed by other
        // means is not touched again.
        if (Core::WaitingPopup* popup = waiting->Get()) popup->HideAndDestroy();
        *waiting = {};
        // Runs last, so a caller that opens its own window or starts another purchase does not do
        // so under the waiting pop-up.
        if (callback) callback(lotPurchased);
    };
    // On refusal the raw step has already called the wrapper with false, so calling it again here
    // would report the result twice.
    if (!(this->*raw)(lot, std::move(wrapper))) return false;
    *waiting = Engine::Ref<Core::WaitingPopup>(popupFactory->ShowWaitingPopup("", {}));
    return true;
}

// Shared gate of both raw purchases. It changes nothing and calls nobody back; the caller reports
// the refusal. A null lot is refused without a log line, because there is no id to name.
bool ShopController::MayStartPurchase(const ShopLotPtr& lot, bool (Catalog::ShopLot::*priced)() const, std::string_view tag) const {
    if (!lot) return false;
    const std::string& id = lot->InternalId();
    // The member pointer selects the price test, InGame or InApp, so a lot sold one way cannot be
    // bought through the other path.
    if (!((*lot).*priced)()) {
        Engine::Log::Warning(std::string(tag) + " Trying to buy not corresponding lot='" + id + "'");
        return false;
    }
    // Pending purchases are keyed by lot id and emplace does not overwrite, so a second purchase
    // of the same lot would lose its callback and leave its caller waiting.
    if (purchaseCallbacks.contains(id)) {
        Engine::Log::Warning(std::string(tag) + " Shop lot is duplicated. LotId='" + id + "' ");
        return false;
    }
    // Without the shop item nothing can be sent, and no answer would ever end the wait.
    if (aspectOrNull == nullptr) {
        Engine::Log::Warning(std::string(tag) + " No shop item. LotId='" + id + "' ");
        return false;
    }
    return true;
}

bool ShopController::BuyInGameRaw(const ShopLotPtr& lot, PurchaseCallback purchaseCallback) {
    if (!MayStartPurchase(lot, &Catalog::ShopLot::InGame, "[ShopController][BuyInGame]")) {
        if (purchaseCallback) purchaseCallback(false);
        return false;
    }
    const std::string& id = lot->InternalId();
    // From here the server decides. The lot counts as pending once its callback is stored on the
    // next line, and HandleNotifications finds it again by this same id.
    aspectOrNull->InGamePurchase(id);
    purchaseCallbacks.emplace(id, std::move(purchaseCallback));
    Engine::Log::Info("[ShopController][BuyInGame] InGame Purchase Start. LotId='" + id + "' ");
    return true;
}

// Only announces the payment to the server. The store opens later, when HandleNotifications
// receives Pending for this lot and calls BuyProduct; a Completed store result then still waits
// for the server's Success.
bool ShopController::BuyInAppRaw(const ShopLotPtr& lot, PurchaseCallback purchaseCallback) {
    if (!MayStartPurchase(lot, &Catalog::ShopLot::InApp, "[ShopController][BuyInApp]")) {
        if (purchaseCallback) purchaseCallback(false);
        return false;
    }
    const std::string& id = lot->InternalId();
    PaymentReport(events, "ShopController.BuyInAppRaw Product='" + lot->StoreLotId() + "'");
    aspectOrNull->InAppPaymentStart(id);
    purchaseCallbacks.emplace(id, std::move(purchaseCallback));
    Engine::Log::Info("[ShopController][BuyInApp] InApp Purchase Start. LotId='" + id + "' ");
    return true;
}

// Uses the variant with the waiting pop-up, so the pop-up is closed before either of the two
// callbacks runs.
bool ShopController::BuyInAppWithCascade(const ShopLotPtr& lot, PurchaseCallback purchaseCallback,
                                         CascadeCallback cascadeCallback, bool showPurchasedGoods, double lotFactor) {
    return BuyThenCascade(lot, std::move(purchaseCallback), std::move(cascadeCallback), showPurchasedGoods, lotFactor,
                          &ShopController::BuyInApp, &ShopController::StartInAppCascade);
}

bool ShopController::BuyInGameWithCascade(const ShopLotPtr& lot, PurchaseCallback purchaseCallback,
                                          CascadeCallback cascadeCallback, bool showPurchasedGoods, double lotFactor) {
    return BuyThenCascade(lot, std::move(purchaseCallback), std::move(cascadeCallback), showPurchasedGoods, lotFactor,
                          &ShopController::BuyInGame, &ShopController::StartInGameCascade);
}

// Chains two callbacks onto one purchase. The return value tells only whether the purchase
// started; the outcome of the cascade is known solely through cascadeCallback.
bool ShopController::BuyThenCascade(const ShopLotPtr& lot, PurchaseCallback purchaseCallback, CascadeCallback cascadeCallback,
                                    bool showPurchasedGoods, double lotFactor, RawPurchase buy, CascadeStart cascade) {
    if (!lot) {
        if (purchaseCallback) purchaseCallback(false);
        if (cascadeCallback) cascadeCallback(false);
        return false;
    }
    // The lot is captured as a shared pointer, so it outlives a catalogue rebuild that happens
    // while the purchase is pending.
    return (this->*buy)(lot, [this, lot, purchaseCallback = std::move(purchaseCallback), cascadeCallback = std::move(cascadeCallback),
                              showPurchasedGoods, lotFactor, cascade](bool lotPurchased) {
        if (purchaseCallback) purchaseCallback(lotPurchased);
        // cascadeOffers is read when the answer comes, not when the purchase starts, so offers set
        // in between are used. A failed purchase ends the cascade with false straight away.
        if (lotPurchased && cascadeOffers != nullptr) {
            (this->*cascade)(lot, cascadeCallback, showPurchasedGoods, lotFactor);
        } else if (cascadeCallback) {
            cascadeCallback(false);
        }
    });
}

// May be called without a purchase before it, so it checks the lot and its price kind itself, and
// a refusal still answers the cascade callback.
bool ShopController::StartInAppCascade(const ShopLotPtr& lot, CascadeCallback cascadeCallback, bool showPurchasedGoods,
                                       double lotFactor) {
    if (!lot || !lot->InApp()) {
        if (cascadeCallback) cascadeCallback(false);
        return false;
    }
    return StartCascade(lot, ShopLotPriceMode::PreferInApp, std::move(cascadeCallback), showPurchasedGoods, lotFactor);
}

bool ShopController::StartInGameCascade(const ShopLotPtr& lot, CascadeCallback cascadeCallback, bool showPurchasedGoods,
                                        double lotFactor) {
    if (!lot || !lot->InGame()) {
        if (cascadeCallback) cascadeCallback(false);
        return false;
    }
    return StartCascade(lot, ShopLotPriceMode::PreferInGame, std::move(cascadeCallback), showPurchasedGoods, lotFactor);
}

bool ShopController::StartCascade(const ShopLotPtr& lot, ShopLotPriceMode priceMode, CascadeCallback cascadeCallback,
                                  bool showPurchasedGoods, double lotFactor) {
    // The collected goods belong to one cascade: the list restarts with the lot just bought,
    // scaled by lotFactor. This happens before the offers are checked, so the bought lot is
    // recorded even when there is no cascade to run.
    purchasedGoods.RemoveAll();
    purchasedGoods.AddShopLot(lot.get(), lotFactor);
    if (cascadeOffers == nullptr) {
        if (cascadeCallback) cascadeCallback(false);
        // True means the lot was accepted for a cascade, not that any offer was shown; the
        // callback has already received false.
        return true;
    }
    cascadeOffers->StartCascadeOfferQueue(
        lot, priceMode, lotFactor,
        [this, cascadeCallback = std::move(cascadeCallback), showPurchasedGoods](bool cascadeComplete) {
            if (showPurchasedGoods) {
                // With showPurchasedGoods the caller hears the result only after the result window
                // is done, otherwise at once.
                routines.StartRoutine(ShowGoodsThenCall(cascadeCallback, cascadeComplete));
            } else if (cascadeCallback) {
                cascadeCallback(cascadeComplete);
            }
        });
    return true;
}

// A coroutine: its parameters are taken by value so that they live in its own frame, after the
// lambda that started it has returned.
Engine::Routine ShopController::ShowGoodsThenCall(CascadeCallback cascadeCallback, bool cascadeComplete) {
    // The goods are read when the cascade has finished, not when it starts, so what was added to
    // purchasedGoods during the offers is included.
    co_await popupFactory->ShowPurchaseResultPopupRoutine(purchasedGoods.PurchasedItemOrBonuses());
    if (cascadeCallback) cascadeCallback(cascadeComplete);
}

// The single way an answer ends a purchase. The entry is erased before the callback is run by the
// caller, so a callback may start the same lot again, and a second answer for the lot finds
// nothing and is ignored.
ShopController::PurchaseCallback ShopController::TakePending(const std::string& lotId) {
    const auto found = purchaseCallbacks.find(lotId);
    // An empty function means no purchase was pending, and callers test for that; a pending entry
    // always comes back callable.
    if (found == purchaseCallbacks.end()) return {};
    PurchaseCallback callback = std::move(found->second);
    purchaseCallbacks.erase(found);
    // An entry with an empty callback still ends its purchase.
    if (!callback) callback = [](bool) {};
    return callback;
}

// The store answers with a product id while purchases are kept by lot id, and several lots can
// share one product. If lots A and B sell the same product and only B is pending, B's id is
// returned. It is a copy, so it stays valid after TakePending erases the entry.
std::string ShopController::FirstPendingLotOfProduct(const std::string& productId) const {
    const Catalog::ShopCatalog::LotList* lots = nullptr;
    if (!catalog.TryGetLotsByStoreLotId(productId, lots)) return {};
    for (const ShopLotPtr& lot : *lots) {
        if (purchaseCallbacks.contains(lot->InternalId())) return lot->InternalId();
    }
    return {};
}

// Server and store answers -------------------------------------------------------------------------

void ShopController::ProductPurchaseHandled(const std::string& productId, PurchaseResult result) {
    const std::string resultName = Payments::ToString(result);
    Engine::Log::InfoF("[ShopController] [ProductPurchaseHandled] Product='{0}' Result='{1}' ", productId, resultName);
    PaymentReport(events, Engine::Format("ShopController.PurchaseProductHandled Product='{0}' Result='{1}' ", productId,
                                         resultName));
    switch (result) {
        case PurchaseResult::NotStarted:
        case PurchaseResult::Canceled:
        case PurchaseResult::Rejected: {
            // The server is told by product id, and whether or not a purchase of that product is
            // still pending here.
            if (aspectOrNull != nullptr) aspectOrNull->InAppPaymentCancel(productId);
            const std::string lotId = FirstPendingLotOfProduct(productId);
            // The lot was just found pending, so TakePending returns a callable function; calling
            // an empty one would throw.
            if (!lotId.empty()) TakePending(lotId)(false);
            // Shown after the callback, so the waiting pop-up has already closed.
            popupFactory->ShowPurchaseErrorPopup();
            break;
        }
        case PurchaseResult::Pending: {
            // NOTE: the client side ends here; the server may still deliver the purchase later.
            const std::string lotId = FirstPendingLotOfProduct(productId);
            if (!lotId.empty()) TakePending(lotId)(false);
            break;
        }
        case PurchaseResult::Completed:
            // The server's Success status ends the purchase.
            break;
    }
}

// Handles the server's side of a purchase. Except for a Pending status whose lot is in the
// catalogue, a handled status takes the entry out and answers the caller; repeats then do nothing
// to the callback.
void ShopController::HandleNotifications(NotificationType type,
                                         const com::brisenkovald::core::protocol::MsgItems::ItemNotify& notify) {
    if (type != NotificationType::PurchaseStatus) return;
    const auto status = static_cast<PurchaseStatus>(notify.arg1());
    const std::string& lotId = notify.name();
    const std::string statusName = BrisenKovald::Enums::ToString(status);
    Engine::Log::InfoF("[ShopController][HandleNotifications] Status={0} ShopInternalId={1}", statusName, lotId);
    PaymentReport(events, Engine::Format("ShopController.HandleNotifications PaymentStatus='{0}' ShopInternalId='{1}'",
                                         statusName, lotId));
    // Checked after the log and the report, so an unknown status leaves a trace but has no effect:
    // 0 or 6 is recorded and dropped, 1 to 5 go on to the switch.
    if (notify.arg1() < 1 || notify.arg1() > 5) return;
    // May be null when the catalogue was rebuilt without this lot. The purchase can still be
    // ended, because the pending entry is found by id and not through the lot.
    const ShopLotPtr lot = catalog.GetLotOrNull(lotId);
    switch (status) {
        case PurchaseStatus::Reject: {
            if (lot) events.GMAEvent("payments:store_purchase_init:fail:" + lot->StoreLotId(), 0);
            // The window appears only if a purchase was waiting here; a rejection for a lot nobody
            // is waiting on is just logged and reported.
            if (PurchaseCallback callback = TakePending(lotId)) {
                callback(false);
                popupFactory->ShowLotUnavailablePopup({});
            }
            break;
        }
        case PurchaseStatus::Pending: {
            if (lot) {
                events.GMAEvent("payments:store_purchase_init:done:" + lot->StoreLotId(), 0);
                // The entry stays in purchaseCallbacks while the store is open. Taking it out here
                // would leave neither the store result nor the later Success anyone to answer.
                purchaseManager.BuyProduct(lot->StoreLotId(), [this](const std::string& productId, PurchaseResult result) {
                    ProductPurchaseHandled(productId, result);
                });
            } else if (PurchaseCallback callback = TakePending(lotId)) {
                // The lot left the catalogue: no store purchase can follow, so nothing would end
                // the wait.
                Engine::Log::Warning("[ShopController][HandleNotifications] Pending lot is not in the catalog. ShopInternalId=" +
                                     lotId);
                callback(false);
            }
            break;
        }
        case PurchaseStatus::Success:
        case PurchaseStatus::InGameSuccess:
            if (PurchaseCallback callback = TakePending(lotId)) callback(true);
            break;
        // Unlike Reject, this opens no window from here; the caller learns of it through false
        // alone.
        case PurchaseStatus::InGameReject:
            if (PurchaseCallback callback = TakePending(lotId)) callback(false);
            break;
    }
}

// Replaces the whole catalogue rather than patching it. Pending purchases survive because they are
// keyed by lot id and hold their own data.
void ShopController::OnServerMessage(const google::protobuf::Message& message) {
    const auto* shop = dynamic_cast<const MsgShop::Shop*>(&message);
    if (shop == nullptr) return;
    catalog.ClearAll();
    Engine::Log::InfoF("[ShopController] [OnServerMessage] Update catalog with {0} proto desc", shop->lot_size());
    for (const auto& lot : shop->lot()) catalog.AddLot(std::make_shared<Catalog::ShopLot>(lot));
    // Merges the product data the store already has, so the new lots need not wait for the next
    // request. Subscribers are not told here; that follows once the product list has been updated.
    if (purchaseManager.IsInitialized()) {
        catalog.UpdateWithStore([this](const std::string& id) { return purchaseManager.FindProduct(id); });
    }
    // A newer catalogue makes the waiting update out of date. Restarting it keeps a single update
    // waiting and lets it collect the product ids of the latest lots.
    if (catalogUpdateRoutine.IsRunning()) routines.StopRoutine(catalogUpdateRoutine);
    catalogUpdateRoutine = routines.StartRoutine(CatalogUpdateRoutine());
}

// Checks once a frame until the store is idle and no purchase is pending, so a product refresh
// does not overlap a payment.
Engine::Routine ShopController::CatalogUpdateRoutine() {
    while (purchaseManager.IsBusy() || !purchaseCallbacks.empty()) co_await Engine::NextFrame();
    // Subscribed before the request below, so an answer given during that call is not missed.
    purchaseManager.SubscribeProductListUpdateEvent(this, [this](bool success) { OnProductListUpdated(success); });
    const std::vector<std::string> productIds = catalog.StoreLotKeys();
    // The routine gives up its own handle before calling the store, so code reached from that call
    // finds no running update to stop.
    catalogUpdateRoutine = {};
    // The list is a local of this routine, so the pointer is good only for the duration of the
    // call.
    purchaseManager.UpdateProducts(&productIds);
}

void ShopController::OnProductListUpdated(bool success) {
    Engine::Log::InfoF("[ShopController] [OnProductListUpdated] Result {0}", success ? "True" : "False");
    // Each request subscribes anew, so the subscription ends with its first answer; other product
    // updates do not come here.
    purchaseManager.UnsubscribeProductListUpdateEvent(this);
    // Runs after a failed update too: the lots then get whatever the store can still find, and
    // subscribers are notified either way.
    catalog.UpdateWithStore([this](const std::string& id) { return purchaseManager.FindProduct(id); });
    RaiseCatalogUpdate();
}

void ShopController::HandleClientConfig(const Varko::Client::ClientConfig& config) {
    DiamondGroupId = config.shopDiamondGroupId;
    EnergyGroupId = config.shopEnergyGroupId;
    CoinsGroupId = config.shopCoinsGroupId;
    ComboGroupId = config.shopComboGroupId;
    RepairToolGroupId = config.toolRepairGroupId;
    CollectRestartToolGroupId = config.toolRestartCollectGroupId;
    // Raised after the last id is assigned, so a subscriber that looks up its group sees the
    // complete new set.
    RaiseCatalogUpdate();
}

// Items --------------------------------------------------------------------------------------------

void ShopController::UpdateGroupFactors(Client::ShopAspect* aspect) {
    if (aspect == nullptr) return;
    // Starts as a copy of the stored factors and loses the groups the item still lists. What
    // remains has no percent any more.
    std::map<std::int32_t, double> left = groupFactors;
    for (const auto& [groupType, percent] : aspect->GetPercentsMap()) {
        left.erase(groupType);
        // A percent is an addition to the base: 20 gives 20 / 100.0 + 1.0 = 1.2, and 0 gives 1.0.
        const double factor = percent / 100.0 + 1.0;
        const double stored = GetGroupFactor(groupType);
        // The exact comparison works because an unchanged percent goes through the same arithmetic
        // to the same value. A group with no stored factor reads as 1.0, so a new group at 0
        // percent is neither stored nor announced.
        if (stored == factor) continue;
        // Stored before the event, so a handler that calls GetGroupFactor gets the new value.
        groupFactors[groupType] = factor;
        groupFactorEvent.Invoke(groupType, factor);
    }
    // Walks the copy, which lets the loop erase from groupFactors. A dropped group is announced as
    // 1.0, the same value GetGroupFactor returns for it from now on.
    for (const auto& [groupType, factor] : left) {
        groupFactors.erase(groupType);
        groupFactorEvent.Invoke(groupType, 1.0);
    }
}

void ShopController::OnCreateShop(Client::ShopAspect* aspect) {
    // Set before the update event, so a subscriber that reacts by starting a purchase already
    // finds the shop item.
    aspectOrNull = aspect;
    UpdateGroupFactors(aspect);
    RaiseCatalogUpdate();
}

void ShopController::OnUpdateShop(Client::ShopAspect* aspect) {
    UpdateGroupFactors(aspect);
    RaiseCatalogUpdate();
}

void ShopController::OnRemoveShop(Client::ShopAspect* aspect) {
    // If a newer shop item has taken over, the late removal of the older one must not clear it.
    if (aspect != aspectOrNull) return;
    UpdateGroupFactors(aspect);
    // Cleared before the update event; from here MayStartPurchase refuses new purchases until a
    // shop item is created again.
    aspectOrNull = nullptr;
    RaiseCatalogUpdate();
}

void ShopController::OnCreateTimer(Client::ShopTimerAspect* aspect) {
    const std::string& name = aspect->TimerId();
    // An item without a name cannot be looked up by a lot. OnRemoveTimer skips it in the same way,
    // so the two stay paired.
    if (name.empty()) return;
    Engine::Log::Info("[ShopController] [OnCreateTimer] Add timer " + name);
    // A second item of a held name takes the name over; the first one's removal then leaves it.
    if (timerAspects.contains(name)) Engine::Log::Warning("[ShopController] [OnCreateTimer] Timer " + name + " replaces a held one");
    timerAspects[name] = aspect;
    // The timer is held twice under one name: as an item for GetLotCooldownOrNull and as a running
    // timer in the shared timers. Both must be set and removed together.
    timers.Set(name, Varko::Client::GameTimer(aspect->Cooldown(), timeContext));
    RaiseCatalogUpdate();
}

void ShopController::OnRemoveTimer(Client::ShopTimerAspect* aspect) {
    const std::string& name = aspect->TimerId();
    if (name.empty()) return;
    const auto found = timerAspects.find(name);
    // Names can be taken over, so the item itself is compared. If A and then B were created under
    // one name, removing A stops here and B keeps its timer.
    if (found == timerAspects.end() || found->second != aspect) return;
    Engine::Log::Info("[ShopController] [OnRemoveTimer] Remove timer " + name);
    timerAspects.erase(found);
    timers.Unset(name);
    RaiseCatalogUpdate();
}

// Catalogue and factors ----------------------------------------------------------------------------

void ShopController::RaiseCatalogUpdate() {
    // Keyed subscribers hear of the change first, the price labels second. State must be complete
    // before this is called, as handlers may read the shop straight away.
    catalogUpdateEvent.Invoke();
    catalogUpdateForLabels.Invoke();
}

void ShopController::SubscribeCatalogUpdate(const void* owner, std::function<void()> handler) {
    catalogUpdateEvent.Subscribe(owner, std::move(handler));
}

void ShopController::UnsubscribeCatalogUpdate(const void* owner) { catalogUpdateEvent.Unsubscribe(owner); }

void ShopController::SubscribeGroupFactor(const void* owner, GroupFactorHandler handler) {
    groupFactorEvent.Subscribe(owner, std::move(handler));
}

void ShopController::UnsubscribeGroupFactor(const void* owner) { groupFactorEvent.Unsubscribe(owner); }

double ShopController::GetGroupFactor(std::int32_t groupType) const {
    const auto found = groupFactors.find(groupType);
    // 1.0 leaves a price or amount unchanged when multiplied, and UpdateGroupFactors relies on the
    // same default to tell whether a factor has changed.
    return found != groupFactors.end() ? found->second : 1.0;
}

// Goes from the lot's tag to the timer item of that name. Timer items without a name are not
// stored, so an empty tag value finds nothing.
std::shared_ptr<Varko::Client::AspectGameTime> ShopController::GetLotCooldownOrNull(const Catalog::ShopLot* lot) const {
    if (lot == nullptr) return nullptr;
    const auto found = timerAspects.find(lot->TagValue(kCoolDownTimer));
    return found != timerAspects.end() ? found->second->Cooldown() : nullptr;
}

void ShopController::RegisterGroupReplacement(std::string oldGroup, std::string newGroup,
                                              std::vector<std::int32_t> affectedTypes, std::int32_t ownerId) {
    catalog.RegisterGroupReplacement(std::move(oldGroup), std::move(newGroup), std::move(affectedTypes), ownerId);
    RaiseCatalogUpdate();
}

void ShopController::UnregisterGroupReplacement(std::string_view oldGroup, std::int32_t ownerId) {
    catalog.UnregisterGroupReplacement(oldGroup, ownerId);
    RaiseCatalogUpdate();
}

std::optional<std::string> ShopController::InAppPriceString(std::string_view shopLotId) const {
    const ShopLotPtr lot = catalog.GetLotOrNull(shopLotId);
    // No value means the lot id is unknown, which differs from a lot that is known but has an
    // empty price text.
    if (!lot) return std::nullopt;
    return lot->InAppPriceString();
}

const std::vector<const Features::IShopLot*>* ShopController::GetGroupOrNull(
    std::string_view groupId, std::optional<BrisenKovald::Enums::ItemType> affectedItemType) const {
    std::optional<std::int32_t> type;
    if (affectedItemType) type = static_cast<std::int32_t>(*affectedItemType);
    // The replacement is resolved first and the view is kept under the resulting group, so two ids
    // that lead to the same group share one list.
    const std::string group = catalog.TryReplaceGroup(groupId, type);
    const Catalog::ShopCatalog::LotList* lots = catalog.GetGroupOrNull(group);
    if (lots == nullptr) return nullptr;
    // The list a reader holds stays valid until the group's lots change.
    auto& view = groupViews[group];
    // The sizes are compared first because std::equal reads as many lots as the view holds. The
    // check compares addresses only and reads nothing through the held pointers, whose lots may be
    // gone after a rebuild.
    const bool same = view.size() == lots->size() &&
                      std::equal(view.begin(), view.end(), lots->begin(),
                                 [](const Features::IShopLot* held, const ShopLotPtr& lot) { return held == lot.get(); });
    if (!same) {
        // Refilled in place, so the address returned earlier still points to this group's list,
        // now with the new lots. The pointers do not own the lots; a reader should ask again after
        // a catalogue update.
        view.clear();
        for (const ShopLotPtr& lot : *lots) view.push_back(lot.get());
    }
    return &view;
}

void ShopController::Reset() {
    catalog.Reset();
    // An answer that arrives after this finds no entry in TakePending and reaches no caller.
    purchaseCallbacks.clear();
    // Stopped because the waiting update would otherwise see the emptied purchase map as its
    // signal to go on. Factors, timer items and the shop item are kept; their own handlers change
    // them.
    if (catalogUpdateRoutine.IsRunning()) routines.StopRoutine(catalogUpdateRoutine);
    catalogUpdateRoutine = {};
}

}  // namespace Varko::Shop
