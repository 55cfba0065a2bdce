/*
 * Gives purchase outcomes fixed English names.
 */
#include "services/payments/PurchaseResult.h"

namespace Varko::Payments {

std::string ToString(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::NotStarted: return "NotStarted";
        case PurchaseResult::Canceled: return "Canceled";
        case PurchaseResult::Rejected: return "Rejected";
        case PurchaseResult::Pending: return "Pending";
        case PurchaseResult::Completed: return "Completed";
    }
    // Reached only by a number cast to the type without a matching member: 7 comes back as "7".
    return std::to_string(static_cast<std::int32_t>(result));
}

}  // namespace Varko::Payments
