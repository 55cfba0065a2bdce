#pragma once
// The outcome of one store purchase as callers see it.

#include <cstdint>
#include <string>

namespace Varko::Payments {

enum class PurchaseResult : std::int32_t {
    /// The manager did not start the purchase: the store is not initialised, or the manager is busy.
    NotStarted = 0,
    /// The store reported a failure of the purchase, whatever its reason (the player's cancel included).
    Canceled = 1,
    /// The web service rejected the receipt; the purchase was confirmed to the store.
    Rejected = 2,
    /// No final verdict; the purchase stays unconfirmed in the store, which delivers it again.
    Pending = 3,
    /// The web service accepted the receipt; the purchase was confirmed to the store.
    Completed = 4,
};

/// The member name; a number outside the enumeration as its digits.
[[nodiscard]] std::string ToString(PurchaseResult result);

}  // namespace Varko::Payments
