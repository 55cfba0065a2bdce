#pragma once
// The outside analytics SDKs that hear of revenue: Firebase's events and the Facebook SDK's
// purchase log.

#include <string>

namespace Varko::Payments {

/// Implemented by the composition root over the SDKs; tests record the calls. Main thread only.
class IRevenueAnalytics {
public:
    virtual ~IRevenueAnalytics() = default;
    /// A Firebase analytics event with the parameters "value" (a double) and "currency".
    virtual void LogRevenueEvent(const std::string& eventName, double value, const std::string& currency) = 0;
    /// The Facebook SDK's purchase log with one parameter "productId".
    virtual void LogFacebookPurchase(double price, const std::string& currency, const std::string& productId) = 0;
};

}  // namespace Varko::Payments
