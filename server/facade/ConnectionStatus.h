#pragma once

#include <cstdint>

namespace BrisenKovald::Server {

/// The facade's view of the link.
enum class ConnectionStatus : std::int32_t {
    Disconnected = 0,
    Connecting = 1,
    Connected = 2,
};

}  // namespace BrisenKovald::Server
