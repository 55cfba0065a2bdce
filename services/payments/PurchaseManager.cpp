/*
 * Runs in-app purchases between the store, the web service and the analytics SDKs. UpdateProducts
 * first starts the store and later fetches the products it lacks; BuyProduct starts a purchase,
 * ProcessPurchase receives it and sends its receipt to the web service, and OnPurchaseHandled
 * confirms it or leaves it pending by the reply. A shared action counter spans these asynchronous
 * steps, and while it is above zero new purchases and product updates are refused. Outcomes reach
 * subscribers through two events, raised after the counter has been given back. The environment
 * must be set through Initialize before a receipt can be sent.
 */
#include "services/payments/PurchaseManager.h"

#include <algorithm>
#include <cctype>
#include <set>

#include <fmt/format.h>

#include "engine/Format.h"
#include "engine/Log.h"
#include "platform/publisher/Kvol.h"
#include "services/analytics/Events.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/payments/IRevenueAnalytics.h"
#include "services/web/WebRecords.h"

namespace Varko::Payments {

namespace Store = Platform::Store;

namespace {

constexpr Analytics::BackendUserReportType kPayment = Analytics::BackendUserReportType::Payment;

// The static empty string lets the function return a reference even for a product without a
// definition. Otherwise the reference points into the product and is valid no longer than it.
const std::string& IdOf(const Store::Product& product) {
    static const std::string none;
    return product.definition ? product.definition->id : none;
}

const std::string& StoreSpecificIdOf(const Store::Product& product) {
    static const std::string none;
    return product.definition ? product.definition->storeSpecificId : none;
}

// A product without metadata yields a default-constructed record, so log lines and the receipt
// request can read its fields without a null check.
const Store::ProductMetadata& MetadataOf(const Store::Product& product) {
    static const Store::ProductMetadata none;
    return product.metadata ? *product.metadata : none;
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower has undefined behaviour for negative
    // values, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// A decimal number with a point as separator, whatever the locale.
std::string InvariantDecimal(double value) { return fmt::format("{}", value); }

}  // namespace

// The revenue sink may be null and is tested before use. The self member is a shared box holding
// this pointer: asynchronous callbacks keep a weak reference to it, and since the box goes with
// the manager, a late reply can tell that its target no longer exists.
PurchaseManager::PurchaseManager(Analytics::Events& events, IRevenueAnalytics* revenue)
    : events(events), revenue(revenue), self(std::make_shared<PurchaseManager*>(this)) {}

PurchaseManager::~PurchaseManager() {
    // The store outlives the manager: it must not call a listener that is gone.
    Store::StorePurchasing::Forget(*this);
}

// Stores the environment without touching the store, which UpdateProducts starts. Until an
// environment is set, an incoming purchase ends as Pending because there is no web method to send
// its receipt to.
void PurchaseManager::Initialize(std::shared_ptr<const Services::MobileEnvironmentApi> environmentApi) {
    this->environmentApi = std::move(environmentApi);
}

void PurchaseManager::Reset() { environmentApi.reset(); }

// OnInitialized sets both pointers together. Reset leaves them alone, so the store stays
// initialized while the environment is dropped and replaced.
bool PurchaseManager::IsInitialized() const { return storeController != nullptr && storeExtensionProvider != nullptr; }

// Gives back one count taken by IncrementActionCounter. The value is held at zero because a
// negative one would hide a running action: from -1 the next increment would give 0, and the busy
// checks would let a second action start.
void PurchaseManager::DecrementActionCounter() {
    if (actionCounter <= 0) {
        Engine::Log::Error("[PurchaseManager] [DecrementActionCounter]: ActionCount is zero");
        actionCounter = 0;
        return;
    }
    --actionCounter;
}

// Events --------------------------------------------------------------------------------------------

namespace {

// Removing the old entry before adding the new one keeps at most one handler per owner, and a
// replaced handler moves to the end of the call order. An empty handler is not stored, so
// subscribing with one amounts to unsubscribing, and the raise loops can call each entry without
// testing it. The caller must hold eventMutex.
template <typename List, typename Handler>
void Put(List& list, const void* owner, Handler handler) {
    std::erase_if(list, [owner](const auto& entry) { return entry.first == owner; });
    if (handler) list.emplace_back(owner, std::move(handler));
}

template <typename List>
void Remove(List& list, const void* owner) {
    std::erase_if(list, [owner](const auto& entry) { return entry.first == owner; });
}

}  // namespace

void PurchaseManager::SubscribeProductListUpdateEvent(const void* owner, ResultEventHandler handler) {
    std::lock_guard lock(eventMutex);
    Put(productListUpdateEvent, owner, std::move(handler));
}

void PurchaseManager::UnsubscribeProductListUpdateEvent(const void* owner) {
    std::lock_guard lock(eventMutex);
    Remove(productListUpdateEvent, owner);
}

void PurchaseManager::SubscribePurchaseProductEvent(const void* owner, PurchaseEventHandler handler) {
    std::lock_guard lock(eventMutex);
    Put(productPurchaseEvent, owner, std::move(handler));
}

void PurchaseManager::UnsubscribePurchaseProductEvent(const void* owner) {
    std::lock_guard lock(eventMutex);
    Remove(productPurchaseEvent, owner);
}

// Copies the handlers under the lock and calls them outside it, so a handler may subscribe or
// unsubscribe from within the call without upsetting the loop.
void PurchaseManager::RaiseProductListUpdate(bool success) {
    std::vector<std::pair<const void*, ResultEventHandler>> handlers;
    {
        std::lock_guard lock(eventMutex);
        handlers = productListUpdateEvent;
    }
    for (const auto& [owner, handler] : handlers) {
        // A standard exception from one handler is logged, and the remaining handlers still hear
        // the event.
        try {
            handler(success);
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
        }
    }
}

// Works on a copy like the product list event, but looks each owner up again before its call.
// One-shot callbacks from BuyProduct unsubscribe themselves during this loop; the copy keeps their
// function object alive until the loop ends.
void PurchaseManager::RaisePurchaseProduct(const std::string& productId, PurchaseResult result) {
    std::vector<std::pair<const void*, PurchaseEventHandler>> handlers;
    {
        std::lock_guard lock(eventMutex);
        handlers = productPurchaseEvent;
    }
    for (const auto& [owner, handler] : handlers) {
        // A handler removed by an earlier one of this raise is not called.
        {
            std::lock_guard lock(eventMutex);
            // The lock covers just this lookup and is released before the handler runs, since the
            // handler may take it again to unsubscribe.
            const bool present = std::any_of(productPurchaseEvent.begin(), productPurchaseEvent.end(),
                                             [&, o = owner](const auto& entry) { return entry.first == o; });
            if (!present) continue;
        }
        try {
            handler(*this, productId, result);
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
        }
    }
}

// Product list --------------------------------------------------------------------------------------

void PurchaseManager::UpdateProducts(const std::vector<std::string>* productIds) {
    // A busy manager queues nothing: the request is dropped and answered at once with false, so
    // the caller has to ask again later.
    if (actionCounter > 0) {
        Engine::Log::WarningF("[PurchaseManager] [UpdateProducts] Manager is busy! actionCounter={0}", actionCounter);
        RaiseProductListUpdate(false);
        return;
    }
    // The first call starts the store with the whole list, and later calls fetch what is missing.
    // A null list counts as empty at the start, whereas the later fetch refuses it.
    const bool started = IsInitialized() ? FetchAdditionalProducts(productIds)
                                         : InitializeProducts(productIds ? *productIds : std::vector<std::string>{});
    // When nothing was started no store callback will come, so the answer is raised here. A
    // started request is answered by its success or failure callback instead.
    if (!started) RaiseProductListUpdate(false);
}

bool PurchaseManager::InitializeProducts(const std::vector<std::string>& productIds) {
    if (IsInitialized()) {
        Engine::Log::Warning("[PurchaseManager] [InitializeProducts] Already initialized");
        return false;
    }
    if (actionCounter > 0) {
        Engine::Log::Warning("[PurchaseManager] [InitializeProducts] Manager is busy");
        return false;
    }
    // A fresh builder keeps the ids of an earlier failed attempt out of this one. Each id is
    // registered as a consumable.
    configurationBuilder = Store::ConfigurationBuilder{};
    for (const auto& id : productIds) configurationBuilder.AddProduct(id, Store::ProductType::Consumable);

    // The count is taken before the store is called, so that it is already there to be given back
    // even if the store answers from within Initialize.
    IncrementActionCounter();
    events.BackendUserReport(
        Engine::Format("PurchaseManager.InitializeProducts ProductCount='{0}'", productIds.size()), kPayment);
    Engine::Log::InfoF("[PurchaseManager] [InitializeProducts] Initializing the store with {0} products",
                       productIds.size());
    Store::StorePurchasing::Initialize(*this, configurationBuilder);
    return true;
}

// The store's success answer to InitializeProducts. The pointers are set and the count given back
// before the event is raised, so a handler can already call FindProduct or BuyProduct from inside
// it.
void PurchaseManager::OnInitialized(Store::IStoreController& controller, Store::IExtensionProvider& extensions) {
    const std::size_t count = controller.products().Count();
    Engine::Log::InfoF("[PurchaseManager] [OnInitialized] : PASS! ProductCount='{0}", count);
    events.BackendUserReport(Engine::Format("IStoreListener.OnInitialized : ProductCount={0}", count), kPayment);
    storeController = &controller;
    storeExtensionProvider = &extensions;
    DecrementActionCounter();
    RaiseProductListUpdate(true);
}

// The store pointers stay null here, so the next UpdateProducts tries the whole initialization
// again rather than an additional fetch.
void PurchaseManager::OnInitializeFailed(Store::InitializationFailureReason reason) {
    const std::string name = Store::ToString(reason);
    Engine::Log::InfoF("[PurchaseManager] [OnInitializeFailed]: Reason: {0}", name);
    events.BackendUserReport("IStoreListener.OnInitializeFailed : InitializationFailureReason=" + name, kPayment);
    DecrementActionCounter();
    RaiseProductListUpdate(false);
}

// Asks the store for the listed products it does not know yet. True means a request is under way
// and a callback will raise the event; false means nothing was sent, which includes the case that
// all the products are already known, and UpdateProducts then raises false.
bool PurchaseManager::FetchAdditionalProducts(const std::vector<std::string>* productIds) {
    if (!IsInitialized()) {
        Engine::Log::Warning("[PurchaseManager] [FetchAdditionalProducts] not initialized");
        return false;
    }
    if (actionCounter > 0) {
        Engine::Log::Warning("[PurchaseManager] [FetchAdditionalProducts] Manager is busy");
        return false;
    }
    if (productIds == nullptr) {
        Engine::Log::Warning("[PurchaseManager] [FetchAdditionalProducts] Invalid product ids");
        return false;
    }
    std::vector<std::string> missing;
    for (const auto& id : *productIds) {
        // A product the store holds without definition or metadata counts as missing too, because
        // FindProduct returns nothing for it. Duplicates are dropped: with b known, the list a, a,
        // b leaves just a.
        if (!FindProduct(id) && std::find(missing.begin(), missing.end(), id) == missing.end()) missing.push_back(id);
    }
    if (missing.empty()) {
        Engine::Log::Info("[PurchaseManager] [FetchAdditionalProducts] All products already fetched");
        return false;
    }
    IncrementActionCounter();
    Engine::Log::InfoF("[PurchaseManager] [FetchAdditionalProducts] Fetching {0} products", missing.size());
    events.BackendUserReport(
        Engine::Format("PurchaseManager.FetchAdditionalProducts AdditionProductCount='{0}'", missing.size()), kPayment);
    std::set<Store::ProductDefinition> definitions;
    // The same id serves as the product id and as the store-specific id.
    for (const auto& id : missing) definitions.insert(Store::ProductDefinition{id, id, Store::ProductType::Consumable});
    // The callbacks may run after the manager is destroyed, so they hold this weak reference
    // instead of capturing this. When the lock fails they return without touching anything.
    std::weak_ptr<PurchaseManager*> alive = self;
    storeController->FetchAdditionalProducts(
        definitions,
        [alive] {
            auto owner = alive.lock();
            if (!owner) return;
            PurchaseManager& manager = **owner;
            Engine::Log::Info("[PurchaseManager] [OnFetchAdditionProductSuccess] PASS!");
            manager.events.BackendUserReport("PurchaseManager.OnFetchAdditionProductSuccess", kPayment);
            manager.DecrementActionCounter();
            manager.RaiseProductListUpdate(true);
        },
        [alive](Store::InitializationFailureReason reason) {
            auto owner = alive.lock();
            if (!owner) return;
            PurchaseManager& manager = **owner;
            const std::string name = Store::ToString(reason);
            Engine::Log::InfoF("[PurchaseManager] [OnFetchAdditionProductsFail] FailureReason='{0}'", name);
            manager.events.BackendUserReport(
                "PurchaseManager.OnFetchAdditionProductsFail : FailureReason='" + name + "'", kPayment);
            manager.DecrementActionCounter();
            manager.RaiseProductListUpdate(false);
        });
    return true;
}

std::optional<ProductData> PurchaseManager::FindProduct(const std::string& storeLotId) const {
    // Before initialization there is no controller to ask, so the answer is the same as for an
    // unknown product.
    if (!IsInitialized()) return std::nullopt;
    const Store::Product* product = storeController->products().WithID(storeLotId);
    if (product == nullptr || !product->definition || !product->metadata) return std::nullopt;
    const Store::ProductMetadata& m = *product->metadata;
    // The localised price text fills both price and originalLocalPrice, while the numeric price
    // goes to originalMicroPrice unconverted.
    return ProductData(product->definition->id, m.localizedTitle, m.localizedDescription, m.localizedPriceString,
                       m.isoCurrencyCode, m.localizedPriceString, m.localizedPrice);
}

// Purchases ---------------------------------------------------------------------------------------------

bool PurchaseManager::BuyProduct(const std::string& productId, PurchaseCallback callback) {
    if (!IsInitialized() || actionCounter > 0) {
        if (!IsInitialized()) {
            Engine::Log::Warning("[PurchaseManager] [BuyProduct] Not Initialized! Product: '" + productId + "' ");
        } else {
            Engine::Log::WarningF("[PurchaseManager] [BuyProduct] Manager is busy! actionCounter={0}", actionCounter);
        }
        // On a refusal the callback is called directly and never subscribed, so the event raised
        // on the next line does not reach it a second time.
        if (callback) callback(productId, PurchaseResult::NotStarted);
        RaisePurchaseProduct(productId, PurchaseResult::NotStarted);
        return false;
    }
    // The count, the flag and the callback's subscription are all in place before
    // InitiatePurchase, so an outcome reported from within that call still finds them.
    IncrementActionCounter();
    // Marks that a count is held for a purchase started here. ProcessPurchase or OnPurchaseFailed
    // clears the flag and gives the count back, whichever comes first.
    waitPurchaseProcessing = true;
    if (callback) {
        // One-shot: the first outcome of this product reaches the callback, then it goes.
        auto key = std::make_shared<int>(0);
        // The address of a small heap object serves as the owner key. The handler captures the
        // shared pointer, so the address cannot be reused for another key while the subscription
        // exists.
        SubscribePurchaseProductEvent(
            key.get(), [key, productId, callback](IPurchaseManager& manager, const std::string& id, PurchaseResult r) {
                // Results of other products, such as an unfinished purchase the store delivers in
                // between, leave the subscription waiting. Pending counts as an outcome too, so a
                // later Completed for the same purchase is heard by event subscribers but not by
                // this callback.
                if (id != productId) return;
                manager.UnsubscribePurchaseProductEvent(key.get());
                callback(id, r);
            });
    }
    events.BackendUserReport("PurchaseManager.BuyProduct : ProductId='" + productId + "'", kPayment);
    storeController->InitiatePurchase(productId);
    return true;
}

// The store's delivery of a paid product, which can also come without a preceding BuyProduct. The
// verdict arrives later through OnPurchaseHandled, once the web service has answered.
Store::PurchaseProcessingResult PurchaseManager::ProcessPurchase(const Store::Product& purchase) {
    const std::string details = "Id: " + IdOf(purchase) + ", Product:'" + StoreSpecificIdOf(purchase) + "', Price:'" +
                                MetadataOf(purchase).localizedPriceString + "', TransactionId:'" +
                                purchase.transactionID + "'";
    Engine::Log::Info("[PurchaseManager] [ProcessPurchase]: " + details);
    events.BackendUserReport("IStoreListener.ProcessPurchase " + details, kPayment);
    events.GMAEvent("payments:store_purchase_finish:done:" + StoreSpecificIdOf(purchase), 0);
    // A delivery that BuyProduct did not start holds no count, so giving one back would upset the
    // balance. For a bought product the counter goes from 0 to 1 in BuyProduct, to 0 here, to 1
    // while the receipt is with the web service, and to 0 on the reply.
    if (waitPurchaseProcessing) {
        waitPurchaseProcessing = false;
        DecrementActionCounter();
    }
    ProcessProduct(purchase);
    // Pending in every case: only a verdict of the web service confirms the purchase.
    return Store::PurchaseProcessingResult::Pending;
}

// Returns nothing both for empty text and for text that does not parse; the parser's message goes
// to the log. ProcessProduct turns either case into Pending.
std::optional<PurchaseReceipt> PurchaseManager::ExtractReceiptPayloadOrNull(const std::string& receiptText) const {
    if (receiptText.empty()) {
        Engine::Log::Error("[PurchaseManager] [ExtractReceiptPayloadOrNull] theProductReceipt is null!");
        return std::nullopt;
    }
    std::string error;
    auto receipt = PurchaseReceipt::Parse(receiptText, &error);
    if (!receipt) {
        Engine::Log::Error("[PurchaseManager] [ExtractReceiptPayloadOrNull] : Failed. Message: " + error);
    }
    return receipt;
}

// Sends the receipt to the web service once the product has a receipt, the receipt parses and an
// environment is set. If one of these fails, Pending is raised with no request sent and the
// counter unchanged, and the purchase stays unconfirmed in the store.
void PurchaseManager::ProcessProduct(const Store::Product& product) {
    const std::string& id = IdOf(product);
    Engine::Log::Info("[PurchaseManager] [ProcessPurchase] [ProductId: " + id + "]");
    if (!product.hasReceipt()) {
        Engine::Log::Error("[PurchaseManager] [ProcessPurchase] Product has no receipt!");
        RaisePurchaseProduct(id, PurchaseResult::Pending);
        return;
    }
    const std::optional<PurchaseReceipt> receipt = ExtractReceiptPayloadOrNull(product.receipt);
    if (!receipt) {
        Engine::Log::Error("[PurchaseManager] [ProcessPurchase] Product has no payload!");
        RaisePurchaseProduct(id, PurchaseResult::Pending);
        return;
    }
    if (!environmentApi) {
        Engine::Log::Error("[PurchaseManager] [ProcessPurchase] EnvironmentApi is Null");
        RaisePurchaseProduct(id, PurchaseResult::Pending);
        return;
    }

    // Held until OnPurchaseHandled. Deliveries are not refused while the manager is busy, so
    // counts can add up: two purchases delivered in a row bring the counter from 0 to 2, and new
    // actions are possible after the second reply.
    IncrementActionCounter();
    const Store::ProductMetadata& metadata = MetadataOf(product);
    Services::PaymentReceipt request;
    // This is the transaction id the store reports on the product. The one read from inside the
    // receipt travels separately as receiptTransactionId.
    request.transactionId = product.transactionID;
    request.store = receipt->Store;
    request.receipt = receipt->Payload;
    request.receiptTransactionId = receipt->TransactionID;
    request.productIdentifier = id;
    request.storeSpecificId = StoreSpecificIdOf(product);
    // The number is formatted without the locale, so 4.99 is sent as "4.99" even where a comma is
    // the usual separator. The text the player sees goes in localizedPriceString.
    request.localizedPrice = InvariantDecimal(metadata.localizedPrice);
    request.isoCurrencyCode = metadata.isoCurrencyCode;
    request.localizedPriceString = metadata.localizedPriceString;
    request.localizedTitle = metadata.localizedTitle;
    request.localizedDescription = metadata.localizedDescription;

    using Callback = Services::WebRequest<Services::PaymentReceipt, Services::PaymentReceiptResponse>::ReplyStatusCallback;
    // The reply callback holds its own copy of the product, because the reference passed in by the
    // store need not last until the answer. If the manager is gone by then, the reply is dropped
    // and the purchase stays unconfirmed.
    std::weak_ptr<PurchaseManager*> alive = self;
    // The environment keeps its method object; the call completes even after a restart.
    environmentApi->HandlePaymentReceipt->Do(
        request, Callback([alive, product](const Services::PaymentReceiptResponse* reply, const std::string& status) {
            if (auto owner = alive.lock()) (*owner)->OnPurchaseHandled(product, reply, status);
        }));
}

// Settles a purchase by the service's verdict. Success and reject both confirm it in the store; a
// missing reply or an unknown status leaves it unconfirmed and raises Pending, so a network error
// never closes a paid transaction.
void PurchaseManager::OnPurchaseHandled(const Store::Product& product, const Services::PaymentReceiptResponse* reply,
                                        const std::string& status) {
    const std::string& id = IdOf(product);
    const std::string transactionStatus = reply ? reply->transactionStatus : std::string();
    events.BackendUserReport("PurchaseManager.OnPurchaseHandled : Product='" + StoreSpecificIdOf(product) + "' " +
                                 Engine::Format("Transaction='{0}' IsResponseNull='{1}' Status='{2}' ",
                                                product.transactionID, reply ? "False" : "True", status) +
                                 "TransactionStatus='" + transactionStatus + "'",
                             kPayment);
    // Given back ahead of all the branches, so each path balances the increment in ProcessProduct
    // and a handler of the raised event may start the next purchase.
    DecrementActionCounter();

    if (reply == nullptr) {
        Engine::Log::Warning("[PurchaseManager] [OnPurchaseHandled] Web request error: '" + status +
                             "' for product: '" + id + "'");
        RaisePurchaseProduct(id, PurchaseResult::Pending);
        return;
    }
    if (transactionStatus == Services::PaymentTransactionStatus::PAYMENT_SUCCESS) {
        Engine::Log::InfoF("[PurchaseManager] [ProcessProduct] [Purchase handled for productId: {0} SkipAnalytics: {1}]",
                           id, reply->skipAnalytics);
        // Closes the transaction that ProcessPurchase left pending, before subscribers hear
        // Completed.
        if (storeController) storeController->ConfirmPendingPurchase(product);
        // Skipping analytics affects just the reporting below; the purchase is confirmed and
        // raised as Completed either way.
        if (!reply->skipAnalytics) {
            Platform::Publisher::Kvol::Instance().AddPurchase(product);
            const Store::ProductMetadata& metadata = MetadataOf(product);
            // The environment is tested again because Reset may have dropped it between the
            // request and this reply. The Facebook log gets the store's price and currency, unlike
            // the revenue events below.
            if (revenue && environmentApi && environmentApi->FbLogPurchase) {
                revenue->LogFacebookPurchase(metadata.localizedPrice, metadata.isoCurrencyCode, id);
            }
            // The service counts hundredths of a dollar.
            const double value = static_cast<double>(reply->firebaseRevenue) / 100.0;
            // The division is done in floating point, so a firebaseRevenue of 499 becomes 4.99.
            // Both events carry this same amount in USD, whatever currency the player paid in.
            if (revenue) {
                revenue->LogRevenueEvent("revenue_event", value, "USD");
                revenue->LogRevenueEvent("revenue_iap", value, "USD");
            }
        }
        RaisePurchaseProduct(id, PurchaseResult::Completed);
    } else if (transactionStatus == Services::PaymentTransactionStatus::PAYMENT_REJECT) {
        Engine::Log::Warning("[PurchaseManager] [ProcessProduct] Rejected for productId: " + id);
        // A reject is a final verdict as well, so the transaction is closed in the store and not
        // left pending.
        if (storeController) storeController->ConfirmPendingPurchase(product);
        RaisePurchaseProduct(id, PurchaseResult::Rejected);
    } else {
        Engine::Log::Warning("[PurchaseManager] [ProcessProduct] Unknown transactionStatus = '" + transactionStatus +
                             "'");
        RaisePurchaseProduct(id, PurchaseResult::Pending);
    }
}

// The store's report that a purchase did not go through. Nothing is sent to the web service, and
// the reason is kept in the log and the analytics.
void PurchaseManager::OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason) {
    const std::string reasonName = Store::ToString(reason);
    std::string details = Engine::Format("Product:'{0}' TransactionId:'{1}' PurchaseFailureReason:'{2}'",
                                         StoreSpecificIdOf(product), product.transactionID, reasonName);
    if (storeExtensionProvider != nullptr) {
        // The transaction history adds the store's own error code and message when the extension
        // is available. A missing description gives an empty message.
        if (auto* history = storeExtensionProvider->GetTransactionHistoryExtensions()) {
            const Store::PurchaseFailureDescription* description = history->GetLastPurchaseFailureDescription();
            details = Engine::Format("{0} StoreError-{1}): '{2}'", details,
                                     Store::ToString(history->GetLastStoreSpecificPurchaseErrorCode()),
                                     description ? description->message : std::string());
        }
    }
    Engine::Log::Info("[PurchaseManager] [OnPurchaseFailed]: " + details);
    events.BackendUserReport("IStoreListener.OnPurchaseFailed " + details, kPayment);
    events.GMAEvent("payments:store_purchase_finish:fail_" + Lower(reasonName) + ":" + StoreSpecificIdOf(product), 0);
    // Mirrors ProcessPurchase: the count is given back if BuyProduct took it, and before the
    // event, so that a handler can retry at once.
    if (waitPurchaseProcessing) {
        waitPurchaseProcessing = false;
        DecrementActionCounter();
    }
    // Subscribers get Canceled for every failure reason, so they cannot tell a player's
    // cancellation from a store error.
    RaisePurchaseProduct(StoreSpecificIdOf(product), PurchaseResult::Canceled);
}

}  // namespace Varko::Payments
