#pragma once
// The envelope of a store receipt.

#include <optional>
#include <string>
#include <string_view>

namespace Varko::Payments {

/// Read from the store's receipt text, a JSON object whose keys are the field names. `Payload`
/// is a secret: never logged.
class PurchaseReceipt {
public:
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    /// The receipt of a text; none with `error` set to the parser's message when the text is not
    /// a JSON object. Keys that are absent or not texts stay empty.
    [[nodiscard]] static std::optional<PurchaseReceipt> Parse(std::string_view text, std::string* error);
};

}  // namespace Varko::Payments
