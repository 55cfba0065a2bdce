#pragma once
// Store purchases whose receipts the game's web service judges before they are confirmed.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/StorePurchasing.h"
#include "services/payments/IPurchaseManager.h"
#include "services/payments/PurchaseReceipt.h"

namespace Varko::Analytics {
class Events;
}
namespace Varko::Services {
struct PaymentReceiptResponse;
}

namespace Varko::Payments {

class IRevenueAnalytics;

/// The one implementation of `IPurchaseManager`, over the store purchasing package and the
/// environment web API.
///
/// Contract:
/// - The client never judges a receipt: every purchase the store reports (started here, or
///   delivered again from an earlier run) is posted to "paymentHandleReceipt", and only a final
///   verdict ("PAYMENT_SUCCESS" or "PAYMENT_REJECT") confirms it to the store. Anything else
///   leaves it unconfirmed; the store keeps it and delivers it again at its next initialisation.
///   The manager keeps no list of pending purchases of its own.
/// - One store or web operation at a time: while one runs (`IsBusy`), `UpdateProducts` and
///   `BuyProduct` start nothing and say so through their events.
/// - Receipts never reach a log line or a report.
/// - Nothing is thrown out of the manager.
///
/// Made once by the game context; lives for the whole run. `Initialize` (every start-up, once
/// the environment is known) and `Reset` (restart) only swap the environment: the store's state
/// outlives restarts. Main thread only, except the event subscriptions.
class PurchaseManager final : public IPurchaseManager, private Platform::Store::IStoreListener {
public:
    /// `revenue` (may be null: no Firebase or Facebook events) outlives the manager.
    explicit PurchaseManager(Analytics::Events& events, IRevenueAnalytics* revenue = nullptr);
    ~PurchaseManager() override;
    PurchaseManager(const PurchaseManager&) = delete;
    PurchaseManager& operator=(const PurchaseManager&) = delete;

    void Initialize(std::shared_ptr<const Services::MobileEnvironmentApi> environmentApi) override;
    void Reset() override;
    bool BuyProduct(const std::string& productId, PurchaseCallback callback) override;
    void UpdateProducts(const std::vector<std::string>* productIds) override;
    [[nodiscard]] std::optional<ProductData> FindProduct(const std::string& storeLotId) const override;
    [[nodiscard]] bool IsInitialized() const override;
    [[nodiscard]] bool IsBusy() const override { return actionCounter > 0; }

    void SubscribeProductListUpdateEvent(const void* owner, ResultEventHandler handler) override;
    void UnsubscribeProductListUpdateEvent(const void* owner) override;
    void SubscribePurchaseProductEvent(const void* owner, PurchaseEventHandler handler) override;
    void UnsubscribePurchaseProductEvent(const void* owner) override;

    [[nodiscard]] std::int32_t ActionCounter() const { return actionCounter; }

private:
    // Store listener
    void OnInitialized(Platform::Store::IStoreController& controller,
                       Platform::Store::IExtensionProvider& extensions) override;
    void OnInitializeFailed(Platform::Store::InitializationFailureReason reason) override;
    Platform::Store::PurchaseProcessingResult ProcessPurchase(const Platform::Store::Product& purchase) override;
    void OnPurchaseFailed(const Platform::Store::Product& product,
                          Platform::Store::PurchaseFailureReason reason) override;

    /// False (with its warning) when nothing was started.
    bool InitializeProducts(const std::vector<std::string>& productIds);
    bool FetchAdditionalProducts(const std::vector<std::string>* productIds);
    void ProcessProduct(const Platform::Store::Product& product);
    void OnPurchaseHandled(const Platform::Store::Product& product, const Services::PaymentReceiptResponse* reply,
                           const std::string& status);
    [[nodiscard]] std::optional<PurchaseReceipt> ExtractReceiptPayloadOrNull(const std::string& receiptText) const;
    void IncrementActionCounter() { ++actionCounter; }
    void DecrementActionCounter();

    void RaiseProductListUpdate(bool success);
    void RaisePurchaseProduct(const std::string& productId, PurchaseResult result);

    std::shared_ptr<const Services::MobileEnvironmentApi> environmentApi;
    Analytics::Events& events;
    IRevenueAnalytics* revenue;
    Platform::Store::IStoreController* storeController = nullptr;
    Platform::Store::IExtensionProvider* storeExtensionProvider = nullptr;
    Platform::Store::ConfigurationBuilder configurationBuilder;
    std::int32_t actionCounter = 0;
    bool waitPurchaseProcessing = false;

    mutable std::mutex eventMutex;
    std::vector<std::pair<const void*, PurchaseEventHandler>> productPurchaseEvent;
    std::vector<std::pair<const void*, ResultEventHandler>> productListUpdateEvent;

    /// Web answers that arrive after the manager is gone find this expired.
    std::shared_ptr<PurchaseManager*> self;
};

}  // namespace Varko::Payments
