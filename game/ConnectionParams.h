#pragma once
// A direct game-server connection that bypasses the server-selection endpoint (developer path).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Varko::Core {

/// Stored under the setting "connectionParams" as JSON with the keys "ServerAddr", "ServerPort"
/// and "Username".
struct ConnectionParams {
    std::string ServerAddr;
    std::int32_t ServerPort = 0;
    std::string Username;

    [[nodiscard]] std::string ToJson() const;
    /// None for empty or white-space text, text that is not such an object, an empty address or
    /// a port outside 1..65535.
    [[nodiscard]] static std::optional<ConnectionParams> FromJson(std::string_view text);
};

}  // namespace Varko::Core
