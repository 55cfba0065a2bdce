#pragma once
// The client's only door to the store's in-app purchases.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/payments/ProductData.h"
#include "services/payments/PurchaseResult.h"

namespace Varko::Services {
class MobileEnvironmentApi;
}

namespace Varko::Payments {

class IPurchaseManager;

/// (manager, product id, result).
using PurchaseEventHandler = std::function<void(IPurchaseManager&, const std::string&, PurchaseResult)>;
/// (success).
using ResultEventHandler = std::function<void(bool)>;
/// (product id, result).
using PurchaseCallback = std::function<void(const std::string&, PurchaseResult)>;

/// Handlers of the two events are keyed by their subscriber (`owner`, usually the subscribing
/// object): subscribing again with the same key replaces the handler, so one subscriber is never
/// called twice, and unsubscribing takes the key. Subscribing and unsubscribing are thread-safe;
/// the events are raised on the main thread.
class IPurchaseManager {
public:
    virtual ~IPurchaseManager() = default;

    /// Keeps the environment (its receipt web method and its `FbLogPurchase` flag).
    virtual void Initialize(std::shared_ptr<const Services::MobileEnvironmentApi> environmentApi) = 0;
    /// Drops the environment; nothing else changes.
    virtual void Reset() = 0;
    /// True when the store purchase was started; the callback (may be empty) hears the outcome.
    virtual bool BuyProduct(const std::string& productId, PurchaseCallback callback) = 0;
    /// Makes the store know these products; the answer comes through `ProductListUpdateEvent`.
    virtual void UpdateProducts(const std::vector<std::string>* productIds) = 0;
    [[nodiscard]] virtual std::optional<ProductData> FindProduct(const std::string& storeLotId) const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsBusy() const = 0;

    virtual void SubscribeProductListUpdateEvent(const void* owner, ResultEventHandler handler) = 0;
    virtual void UnsubscribeProductListUpdateEvent(const void* owner) = 0;
    virtual void SubscribePurchaseProductEvent(const void* owner, PurchaseEventHandler handler) = 0;
    virtual void UnsubscribePurchaseProductEvent(const void* owner) = 0;
};

}  // namespace Varko::Payments
