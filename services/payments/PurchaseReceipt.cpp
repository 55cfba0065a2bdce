/*
 * Turns receipt text into string fields and reports malformed input through the return value, not
 * an exception.
 */
#include "services/payments/PurchaseReceipt.h"

#include "engine/json/Json.h"

namespace Varko::Payments {

std::optional<PurchaseReceipt> PurchaseReceipt::Parse(std::string_view text, std::string* error) {
    try {
        const Engine::Json::Value value = Engine::Json::Parse(text);
        // Thrown to reach the catch below, so valid JSON that is no object, such as `[1]`, fails
        // like a syntax error.
        if (!value.is_object()) throw Engine::JsonParseException("the receipt is not a JSON object");
        PurchaseReceipt receipt;
        Engine::Json::Read(value, "Store", receipt.Store);
        Engine::Json::Read(value, "TransactionID", receipt.TransactionID);
        Engine::Json::Read(value, "Payload", receipt.Payload);
        return receipt;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace Varko::Payments
