/*
 * Simulates an in-app store: `StorePurchasing` forwards to the one `StoreStandIn`, which reports
 * to a single listener and hands it a `Controller` for purchases, confirmations and further
 * fetches. Answers pass through `Later`, which delivers them outside the asking call and drops
 * them once the listener has changed. A purchase waits in `m_pending` from the moment it succeeds
 * until it is confirmed, and a later successful `Initialize` delivers it again. The listener is
 * held as a raw pointer, so it must call `Forget` before it is destroyed.
 */
#include "platform/store/StorePurchasing.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/social/Deferred.h"

namespace Platform::Store {

namespace {

// Uses the enum's number as an index into `names`, so each table below must list its names in the
// order of the enum's values. N is deduced from the table, which keeps the bounds check in step
// with it. A value past the end comes back as its number: 12 in a table of 8 gives the text 12.
template <typename E, std::size_t N>
std::string NameOf(E value, const char* const (&names)[N]) {
    const auto index = static_cast<int>(value);
    if (index >= 0 && static_cast<std::size_t>(index) < N) return names[index];
    return std::to_string(index);
}

}  // namespace

std::string ToString(InitializationFailureReason reason) {
    static const char* const names[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    return NameOf(reason, names);
}

std::string ToString(PurchaseFailureReason reason) {
    static const char* const names[] = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                        "SignatureInvalid",      "UserCancelled",           "PaymentDeclined",
                                        "DuplicateTransaction",  "Unknown"};
    return NameOf(reason, names);
}

std::string ToString(StoreSpecificPurchaseErrorCode code) {
    static const char* const names[] = {"OK",           "USER_CANCELED",      "SERVICE_UNAVAILABLE",
                                        "BILLING_UNAVAILABLE", "ITEM_UNAVAILABLE", "DEVELOPER_ERROR",
                                        "ERROR",        "ITEM_ALREADY_OWNED", "ITEM_NOT_OWNED"};
    return NameOf(code, names);
}

// Returns the first match, or null. The pointer leads into the collection's vector, so it holds
// only until `Initialize` replaces the list or `Fetch` adds to it; copy the product to keep it
// longer.
const Product* ProductCollection::WithID(const std::string& id) const {
    for (const auto& product : m_products) {
        if (product.definition && product.definition->id == id) return &product;
    }
    return nullptr;
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(const std::string& id, ProductType type) {
    m_products.push_back(ProductDefinition{id, id, type});
    return *this;
}

// The controller and extension provider handed to the listener ---------------------------------

class StoreStandIn::Controller final : public IStoreController,
                                       public IExtensionProvider,
                                       public ITransactionHistoryExtensions {
public:
    // Keeps a reference to the store and no state of its own, so it must not outlive the store,
    // which owns it.
    explicit Controller(StoreStandIn& store) : m_store(store) {}

    const ProductCollection& products() const override { return m_store.m_products; }
    void InitiatePurchase(const std::string& productId) override { m_store.Purchase(productId); }
    void ConfirmPendingPurchase(const Product& product) override { m_store.Confirm(product); }
    void FetchAdditionalProducts(const std::set<ProductDefinition>& products, std::function<void()> success,
                                 std::function<void(InitializationFailureReason)> failure) override {
        m_store.Fetch(products, std::move(success), std::move(failure));
    }

    ITransactionHistoryExtensions* GetTransactionHistoryExtensions() override {
        // The same object also serves as the history extension; null tells the caller that this
        // store has none.
        return m_store.m_historyAvailable ? this : nullptr;
    }
    StoreSpecificPurchaseErrorCode GetLastStoreSpecificPurchaseErrorCode() const override { return m_store.m_lastError; }
    // Null until a purchase has failed. The result points at the store's own record, which the
    // next failure overwrites and `Reset` removes.
    const PurchaseFailureDescription* GetLastPurchaseFailureDescription() const override {
        return m_store.m_lastFailure ? &*m_store.m_lastFailure : nullptr;
    }

private:
    StoreStandIn& m_store;
};

// The package's entry -----------------------------------------------------------------------------

void StorePurchasing::Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) {
    StoreStandIn::Instance().Initialize(listener, builder);
}

void StorePurchasing::Forget(IStoreListener& listener) { StoreStandIn::Instance().Forget(listener); }

// The store ------------------------------------------------------------------------------------------

StoreStandIn& StoreStandIn::Instance() {
    static StoreStandIn store;
    return store;
}

StoreStandIn::StoreStandIn() : m_controller(std::make_unique<Controller>(*this)) {}

void StoreStandIn::SetProduct(const std::string& id, ProductMetadata metadata) {
    m_catalogue[id] = std::move(metadata);
    // A product the store already serves gets its new data at once.
    for (auto& product : m_products.m_products) {
        // Only the metadata changes; a copy already handed out, such as a pending purchase, keeps
        // the old one.
        if (product.definition && product.definition->id == id) product.metadata = m_catalogue[id];
    }
}

// Looks in the catalogue first. An id that is not there gives nothing when `m_unknownMissing` is
// set, and otherwise a default product priced at 0.99 USD with the id as its texts, so a purchase
// works without any set-up.
std::optional<Product> StoreStandIn::MakeProduct(const std::string& id) const {
    ProductMetadata metadata;
    if (auto it = m_catalogue.find(id); it != m_catalogue.end()) {
        metadata = it->second;
    } else if (m_unknownMissing) {
        return std::nullopt;
    } else {
        metadata = ProductMetadata{"$0.99", id, id, "USD", 0.99};
    }
    Product product;
    product.definition = ProductDefinition{id, id, ProductType::Consumable};
    product.metadata = std::move(metadata);
    return product;
}

// Every message to the listener takes this path. `Initialize`, `Forget` and `Reset` each raise
// `m_listenerGeneration`, so work queued before one of them is discarded, even if the same
// listener registers again.
void StoreStandIn::Later(std::function<void(IStoreListener&)> work) {
    const std::uint64_t generation = m_listenerGeneration;
    Deferred::Run(0, [this, generation, work = std::move(work)] {
        if (generation != m_listenerGeneration || m_listener == nullptr) return;
        work(*m_listener);
    });
}

void StoreStandIn::Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) {
    ++m_initializeCount;
    m_listener = &listener;
    // Raised before the calls to `Later` below, so that they carry the new number while answers
    // meant for the previous registration are dropped.
    ++m_listenerGeneration;
    if (m_initFailure) {
        const InitializationFailureReason reason = *m_initFailure;
        // A failed start leaves the product list as it was and delivers no pending purchases.
        Later([reason](IStoreListener& l) { l.OnInitializeFailed(reason); });
        return;
    }
    std::vector<Product> products;
    for (const auto& definition : builder.Products()) {
        // Ids for which `MakeProduct` gives nothing are left out; the start still succeeds,
        // possibly with an empty list.
        if (auto product = MakeProduct(definition.id)) products.push_back(std::move(*product));
    }
    // `mutable` lets the lambda move its captured list into the collection.
    Later([this, products = std::move(products)](IStoreListener& l) mutable {
        // Filled before `OnInitialized`, so the listener finds the products through the controller
        // during that call. The controller is passed twice because it is the extension provider as
        // well.
        m_products.m_products = std::move(products);
        l.OnInitialized(*m_controller, *m_controller);
        // Purchases an earlier run did not confirm come again, oldest first.
        const std::vector<Product> pending = m_pending;
        // Loops over a copy, because `ProcessPurchase` may confirm at once, and `Confirm` erases
        // from `m_pending`.
        for (const auto& purchase : pending) {
            // The listener may call `Forget` or be replaced while it handles a purchase; the
            // remaining ones then stay pending for the next start.
            if (m_listener != &l) break;
            l.ProcessPurchase(purchase);
        }
    });
}

void StoreStandIn::Forget(IStoreListener& listener) {
    // A listener that has already been replaced cannot unregister its successor.
    if (m_listener != &listener) return;
    m_listener = nullptr;
    ++m_listenerGeneration;
}

// Settles the outcome at the call and delivers it through `Later`. An id outside the product list
// fails as `ProductUnavailable` whatever the script says; a known one follows the script.
void StoreStandIn::Purchase(const std::string& productId) {
    ++m_purchaseCount;
    const Product* known = m_products.WithID(productId);
    // Copied, because the transaction id and receipt belong to this purchase and not to the listed
    // product.
    Product product = known ? *known : Product{};
    if (!known) product.definition = ProductDefinition{productId, productId, ProductType::Consumable};
    const PurchaseScript script = m_purchaseScript;
    if (!known || script.failure) {
        // An unknown id may arrive here without a scripted failure, so `script.failure` is read
        // only for a known product.
        const PurchaseFailureReason reason = known ? *script.failure : PurchaseFailureReason::ProductUnavailable;
        // Recorded before the message is queued, so the listener can read the details through the
        // history extension inside `OnPurchaseFailed`. A successful purchase does not clear them.
        m_lastError = known ? script.storeError : StoreSpecificPurchaseErrorCode::ITEM_UNAVAILABLE;
        m_lastFailure = PurchaseFailureDescription{productId, reason, script.failureMessage};
        Later([product, reason](IStoreListener& l) { l.OnPurchaseFailed(product, reason); });
        return;
    }
    // With the counter at 7 the id is GPA.7 and the next purchase gets GPA.8. `Confirm` finds
    // purchases by this id, so it has to be unique among the pending ones; `Reset` leaves the
    // counter running.
    product.transactionID = "GPA." + std::to_string(m_nextTransaction++);
    // Three cases: `kNoReceipt` gives an empty receipt, any other non-empty text is used as it
    // stands, and an empty script builds a JSON receipt around the transaction id.
    if (script.receipt == kNoReceipt) {
        product.receipt.clear();
    } else if (!script.receipt.empty()) {
        product.receipt = script.receipt;
    } else {
        const nlohmann::json receipt = {{"Store", "GooglePlay"},
                                        {"TransactionID", product.transactionID},
                                        {"Payload", "payload-" + product.transactionID}};
        // For GPA.7 the payload is payload-GPA.7. The library sorts object keys, so the text lists
        // Payload, Store, TransactionID.
        product.receipt = receipt.dump();
    }
    // Pending before delivery, so a listener that confirms inside `ProcessPurchase` finds its
    // entry. If the listener changes first, the message is dropped but the purchase remains for
    // the next start.
    m_pending.push_back(product);
    Later([product](IStoreListener& l) { l.ProcessPurchase(product); });
}

void StoreStandIn::Confirm(const Product& product) {
    // Only the transaction id is compared. A second confirmation of the same purchase finds
    // nothing, logs the warning and changes no state.
    auto it = std::find_if(m_pending.begin(), m_pending.end(),
                           [&](const Product& p) { return p.transactionID == product.transactionID; });
    if (it == m_pending.end()) {
        Engine::Log::Warning("[StoreStandIn] [ConfirmPendingPurchase] No pending purchase of transaction '" +
                             product.transactionID + "'");
        return;
    }
    // Recorded before the erase, which invalidates `it`.
    m_confirmed.push_back(it->transactionID);
    m_pending.erase(it);
}

void StoreStandIn::Fetch(const std::set<ProductDefinition>& products, std::function<void()> success,
                         std::function<void(InitializationFailureReason)> failure) {
    ++m_fetchCount;
    m_lastFetched.clear();
    // Noted before the outcome is decided, so failed fetches are recorded too; the ids follow the
    // order of the set.
    for (const auto& definition : products) m_lastFetched.push_back(definition.id);
    if (m_fetchFailure) {
        const InitializationFailureReason reason = *m_fetchFailure;
        // Neither `failure` nor `success` runs if the listener changes before delivery, since
        // `Later` then drops the work.
        Later([failure = std::move(failure), reason](IStoreListener&) {
            if (failure) failure(reason);
        });
        return;
    }
    std::vector<Product> fetched;
    for (const auto& definition : products) {
        if (auto product = MakeProduct(definition.id)) fetched.push_back(std::move(*product));
    }
    Later([this, fetched = std::move(fetched), success = std::move(success)](IStoreListener&) {
        for (const auto& product : fetched) {
            // Only adds: a product already listed keeps its entry, and a repeated fetch creates no
            // duplicates. Checked at delivery, so it also sees what an earlier fetch has just
            // added.
            if (!m_products.WithID(product.definition->id)) m_products.m_products.push_back(product);
        }
        if (success) success();
    });
}

// Clears field by field and keeps `m_controller`, so the controller stays the same object.
void StoreStandIn::Reset() {
    m_catalogue.clear();
    m_unknownMissing = false;
    m_initFailure.reset();
    m_fetchFailure.reset();
    m_purchaseScript = PurchaseScript{};
    m_historyAvailable = true;
    m_listener = nullptr;
    ++m_listenerGeneration;
    m_products.m_products.clear();
    m_pending.clear();
    m_confirmed.clear();
    m_lastError = StoreSpecificPurchaseErrorCode::OK;
    m_lastFailure.reset();
    m_initializeCount = 0;
    m_purchaseCount = 0;
    m_fetchCount = 0;
    m_lastFetched.clear();
}

}  // namespace Platform::Store
