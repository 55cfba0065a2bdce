#pragma once
// Revenue to the analytics SDKs: Firebase events through its stand-in, and the Facebook SDK's
// purchase log through a function the composition root supplies.

#include <functional>
#include <string>

#include "services/payments/IRevenueAnalytics.h"

namespace Varko::Payments {

class SdkRevenueAnalytics final : public IRevenueAnalytics {
public:
    using FacebookPurchaseLog = std::function<void(double price, const std::string& currency, const std::string& productId)>;

    /// `facebookPurchaseLog` may be empty: the purchase log is then skipped.
    explicit SdkRevenueAnalytics(FacebookPurchaseLog facebookPurchaseLog = {});

    void LogRevenueEvent(const std::string& eventName, double value, const std::string& currency) override;
    void LogFacebookPurchase(double price, const std::string& currency, const std::string& productId) override;

private:
    FacebookPurchaseLog facebookPurchaseLog;
};

}  // namespace Varko::Payments
