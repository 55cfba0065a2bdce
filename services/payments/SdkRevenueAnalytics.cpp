/*
 * Hands revenue figures to the analytics SDKs as they come, without converting amounts or
 * currencies.
 */
#include "services/payments/SdkRevenueAnalytics.h"

#include "platform/analytics/Firebase.h"

namespace Varko::Payments {

SdkRevenueAnalytics::SdkRevenueAnalytics(FacebookPurchaseLog facebookPurchaseLog)
    : facebookPurchaseLog(std::move(facebookPurchaseLog)) {}

void SdkRevenueAnalytics::LogRevenueEvent(const std::string& eventName, double value, const std::string& currency) {
    Platform::FirebaseAnalytics::LogEvent(eventName, {{"value", value}, {"currency", currency}});
}

void SdkRevenueAnalytics::LogFacebookPurchase(double price, const std::string& currency, const std::string& productId) {
    // Calling an empty `std::function` throws `std::bad_function_call`; this test is what lets the
    // constructor's default argument work.
    if (facebookPurchaseLog) facebookPurchaseLog(price, currency, productId);
}

}  // namespace Varko::Payments
