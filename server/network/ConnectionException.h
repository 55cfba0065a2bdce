#pragma once
// The failure of a session, with its code; raised inside the session and handed to the
// connection's error handler.

#include <exception>
#include <stdexcept>
#include <string>

#include "server/network/ConnectionErrorCode.h"

namespace BrisenKovald::Network {

class ConnectionException : public std::runtime_error {
public:
    ConnectionException(ConnectionErrorCode code, const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), m_code(code), m_inner(std::move(inner)) {}

    [[nodiscard]] ConnectionErrorCode Code() const noexcept { return m_code; }
    [[nodiscard]] const std::exception_ptr& InnerException() const noexcept { return m_inner; }

private:
    ConnectionErrorCode m_code;
    std::exception_ptr m_inner;
};

}  // namespace BrisenKovald::Network
