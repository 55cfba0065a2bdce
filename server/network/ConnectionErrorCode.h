#pragma once
// Why the link to the game server failed. The numbers travel in the connection-error event.

#include <cstdint>
#include <string_view>

namespace BrisenKovald::Network {

enum class ConnectionErrorCode : std::int32_t {
    /// An unexpected failure while resolving, connecting, starting a reconnect, reading or writing.
    Unknown = 0,
    /// Data arrived in a state that expects none; a reconnect found no session id.
    InvalidState = 1,
    /// A record or message failed to decode, or the handshake answer was missing or not OK.
    InvalidProtocol = 2,
    /// The address did not resolve, the connect failed, reading failed outside an established
    /// session, or the server closed the socket or left the handshake or a reconnect unanswered
    /// (5 s) before the session was (re-)established.
    NetworkError = 3,
    /// Never raised: codes above it are reported as warnings, the others as errors.
    ReportThreshold = 4,
    /// The server declined the reconnect or its answer was not for this session.
    ReonnectError = 5,
    /// Writing to the socket failed.
    SocketError = 6,
};

[[nodiscard]] constexpr std::string_view ToString(ConnectionErrorCode code) noexcept {
    switch (code) {
        case ConnectionErrorCode::Unknown: return "Unknown";
        case ConnectionErrorCode::InvalidState: return "InvalidState";
        case ConnectionErrorCode::InvalidProtocol: return "InvalidProtocol";
        case ConnectionErrorCode::NetworkError: return "NetworkError";
        case ConnectionErrorCode::ReportThreshold: return "ReportThreshold";
        case ConnectionErrorCode::ReonnectError: return "ReonnectError";
        case ConnectionErrorCode::SocketError: return "SocketError";
    }
    return "Unknown";
}

}  // namespace BrisenKovald::Network
