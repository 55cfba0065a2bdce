#pragma once
// Stand-in of the store purchasing package: consumable products, a controller that starts and
// confirms purchases and fetches more products, the listener's four callbacks, store error codes
// and the transaction-history extension.
//
// The store itself is one process-wide `StoreStandIn`: it knows a catalogue of products, keeps
// every purchase that was not confirmed and delivers it again to the next listener that
// initialises (the next start of the client). Tests script each answer; by default the store
// initialises, knows every product it is asked for (with a price of 0.99 USD) and every purchase
// succeeds with a fresh receipt, so the client runs on one machine without a store.
//
// Every callback runs on the main thread in a later frame, never inside the call that asked.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Platform::Store {

enum class ProductType : int {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

enum class InitializationFailureReason : int {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
};

enum class PurchaseFailureReason : int {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

/// The store's own error code of the last failed purchase.
enum class StoreSpecificPurchaseErrorCode : int {
    OK = 0,
    USER_CANCELED = 1,
    SERVICE_UNAVAILABLE = 2,
    BILLING_UNAVAILABLE = 3,
    ITEM_UNAVAILABLE = 4,
    DEVELOPER_ERROR = 5,
    ERROR = 6,
    ITEM_ALREADY_OWNED = 7,
    ITEM_NOT_OWNED = 8,
};

enum class PurchaseProcessingResult : int {
    Complete = 0,
    Pending = 1,
};

/// Member names; a number outside an enumeration as its digits.
[[nodiscard]] std::string ToString(InitializationFailureReason reason);
[[nodiscard]] std::string ToString(PurchaseFailureReason reason);
[[nodiscard]] std::string ToString(StoreSpecificPurchaseErrorCode code);

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    friend bool operator<(const ProductDefinition& a, const ProductDefinition& b) { return a.id < b.id; }
};

/// The store's localised data of a product.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    /// In units of the currency (1.99, not 1990000).
    double localizedPrice = 0;
};

/// A product as the store reports it; definition or metadata may be missing.
struct Product {
    std::optional<ProductDefinition> definition;
    std::optional<ProductMetadata> metadata;
    std::string transactionID;
    std::string receipt;  ///< secret: never logged
    [[nodiscard]] bool hasReceipt() const { return !receipt.empty(); }
};

class ProductCollection {
public:
    /// Null when the store holds no product of that id.
    [[nodiscard]] const Product* WithID(const std::string& id) const;
    [[nodiscard]] std::size_t Count() const { return m_products.size(); }
    [[nodiscard]] const std::vector<Product>& All() const { return m_products; }

private:
    friend class StoreStandIn;
    std::vector<Product> m_products;
};

/// The products a listener asks for.
class ConfigurationBuilder {
public:
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type);
    [[nodiscard]] const std::vector<ProductDefinition>& Products() const { return m_products; }

private:
    std::vector<ProductDefinition> m_products;
};

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

/// The transaction-history extension: what the store said about the last failed purchase.
class ITransactionHistoryExtensions {
public:
    virtual ~ITransactionHistoryExtensions() = default;
    [[nodiscard]] virtual StoreSpecificPurchaseErrorCode GetLastStoreSpecificPurchaseErrorCode() const = 0;
    /// Null when no purchase failed yet.
    [[nodiscard]] virtual const PurchaseFailureDescription* GetLastPurchaseFailureDescription() const = 0;
};

class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    /// Null when the store offers no such extension.
    [[nodiscard]] virtual ITransactionHistoryExtensions* GetTransactionHistoryExtensions() = 0;
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    [[nodiscard]] virtual const ProductCollection& products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Forgets the unconfirmed purchase of the product (its transaction), so it is not
    /// delivered again.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    virtual void FetchAdditionalProducts(const std::set<ProductDefinition>& products, std::function<void()> success,
                                         std::function<void(InitializationFailureReason)> failure) = 0;
};

/// The listener of one initialisation; it must outlive the store's callbacks to it (or call
/// `StorePurchasing::Forget` before it goes).
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// The package's entry.
class StorePurchasing final {
public:
    StorePurchasing() = delete;
    /// Answers later with `OnInitialized` (then every unconfirmed purchase of earlier runs
    /// through `ProcessPurchase`) or `OnInitializeFailed`.
    static void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder);
    /// The listener goes away: no callback reaches it any more.
    static void Forget(IStoreListener& listener);
};

/// The store of the process, with its script.
class StoreStandIn final {
public:
    static StoreStandIn& Instance();

    // Catalogue ----------------------------------------------------------------------------
    /// The store's data of a product id; ids without an entry get the default product (unless
    /// `SetUnknownProductsMissing`).
    void SetProduct(const std::string& id, ProductMetadata metadata);
    /// Whether ids that were never set are missing from the store (default: they are known).
    void SetUnknownProductsMissing(bool missing) { m_unknownMissing = missing; }

    // Script -------------------------------------------------------------------------------
    /// The next initialisations fail with this reason (none: they succeed).
    void ScriptInitializeFailure(std::optional<InitializationFailureReason> reason) { m_initFailure = reason; }
    /// The next fetches fail with this reason (none: they succeed).
    void ScriptFetchFailure(std::optional<InitializationFailureReason> reason) { m_fetchFailure = reason; }
    struct PurchaseScript {
        /// None: the purchase succeeds.
        std::optional<PurchaseFailureReason> failure;
        StoreSpecificPurchaseErrorCode storeError = StoreSpecificPurchaseErrorCode::USER_CANCELED;
        std::string failureMessage = "The purchase failed";
        /// The receipt text of a success; empty: a fresh JSON receipt {Store, TransactionID,
        /// Payload}. Use `kNoReceipt` for a purchase without one.
        std::string receipt;
    };
    static constexpr const char* kNoReceipt = "\x01no-receipt";
    /// How the next purchases end (kept until changed).
    void ScriptPurchase(PurchaseScript script) { m_purchaseScript = std::move(script); }
    /// Whether the store offers the transaction-history extension (default: yes).
    void SetTransactionHistoryAvailable(bool available) { m_historyAvailable = available; }

    // Observation --------------------------------------------------------------------------
    /// Purchases made and not yet confirmed, oldest first.
    [[nodiscard]] const std::vector<Product>& PendingPurchases() const { return m_pending; }
    /// Transaction ids confirmed so far, in order.
    [[nodiscard]] const std::vector<std::string>& ConfirmedTransactions() const { return m_confirmed; }
    [[nodiscard]] int InitializeCount() const { return m_initializeCount; }
    [[nodiscard]] int PurchaseCount() const { return m_purchaseCount; }
    [[nodiscard]] int FetchCount() const { return m_fetchCount; }
    [[nodiscard]] const std::vector<std::string>& LastFetchedIds() const { return m_lastFetched; }

    /// Back to a fresh store: default script, empty catalogue, no purchases, no listener.
    void Reset();

private:
    friend class StorePurchasing;
    class Controller;
    StoreStandIn();

    void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder);
    void Forget(IStoreListener& listener);
    [[nodiscard]] std::optional<Product> MakeProduct(const std::string& id) const;
    void Purchase(const std::string& productId);
    void Confirm(const Product& product);
    void Fetch(const std::set<ProductDefinition>& products, std::function<void()> success,
               std::function<void(InitializationFailureReason)> failure);
    /// Runs `work` in a later frame while `listener` is still the store's listener.
    void Later(std::function<void(IStoreListener&)> work);

    std::map<std::string, ProductMetadata> m_catalogue;
    bool m_unknownMissing = false;
    std::optional<InitializationFailureReason> m_initFailure;
    std::optional<InitializationFailureReason> m_fetchFailure;
    PurchaseScript m_purchaseScript;
    bool m_historyAvailable = true;

    std::unique_ptr<Controller> m_controller;
    IStoreListener* m_listener = nullptr;
    std::uint64_t m_listenerGeneration = 0;
    ProductCollection m_products;
    std::vector<Product> m_pending;
    std::vector<std::string> m_confirmed;
    StoreSpecificPurchaseErrorCode m_lastError = StoreSpecificPurchaseErrorCode::OK;
    std::optional<PurchaseFailureDescription> m_lastFailure;
    std::uint64_t m_nextTransaction = 1;
    int m_initializeCount = 0;
    int m_purchaseCount = 0;
    int m_fetchCount = 0;
    std::vector<std::string> m_lastFetched;
};

}  // namespace Platform::Store
