#pragma once
// The result codes of the web back end.

namespace Varko::Services {

struct ResultCodes {
    static constexpr const char* E_OK = "E_OK";
    /// Any failure, also every failure on the client's side (transport, parse, dummy method).
    static constexpr const char* E_ERROR = "E_ERROR";
    static constexpr const char* E_MAINTENANCE = "E_MAINTENANCE";
    static constexpr const char* E_NEED_UPDATE = "E_NEED_UPDATE";
    static constexpr const char* E_UPDATE_IN_PROCESS = "E_UPDATE_IN_PROCESS";
    /// The social account data of a log-in was rejected.
    static constexpr const char* E_SOCIAL_CONNECT_PAYLOAD_ERROR = "E_SOCIAL_CONNECT_PAYLOAD_ERROR";
    static constexpr const char* E_PAYMENT_RECEIPT_ERROR = "E_PAYMENT_RECEIPT_ERROR";
};

}  // namespace Varko::Services
