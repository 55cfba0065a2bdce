#pragma once
// Decode failures of the session codec. Both are raised and caught inside the codec, which logs
// them and breaks its stream; they never leave `SessionCodec::receive`.

#include <exception>
#include <stdexcept>
#include <string>

namespace BrisenKovald::Network {

/// A record that failed to decode.
class CodecException : public std::runtime_error {
public:
    explicit CodecException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), m_inner(std::move(inner)) {}
    [[nodiscard]] const std::exception_ptr& InnerException() const noexcept { return m_inner; }

private:
    std::exception_ptr m_inner;
};

/// The class of a received packet could not be resolved (unknown name, unknown or repeated tag).
class UnknownPacketClassError : public std::runtime_error {
public:
    UnknownPacketClassError(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), m_inner(std::move(inner)) {}
    [[nodiscard]] const std::exception_ptr& InnerException() const noexcept { return m_inner; }

private:
    std::exception_ptr m_inner;
};

}  // namespace BrisenKovald::Network
