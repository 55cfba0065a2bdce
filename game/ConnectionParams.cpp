/*
 * Converts connection parameters to and from JSON text; reading yields either a usable address and
 * port or nothing.
 */
#include "game/ConnectionParams.h"

#include <nlohmann/json.hpp>

#include "assets/bundles/Asset.h"

namespace Varko::Core {

namespace {
constexpr std::size_t kMaxTextBytes = 4096;
}

// dump() throws if a string is not valid UTF-8.
std::string ConnectionParams::ToJson() const {
    nlohmann::ordered_json json;
    json["ServerAddr"] = ServerAddr;
    json["ServerPort"] = ServerPort;
    json["Username"] = Username;
    return json.dump();
}

std::optional<ConnectionParams> ConnectionParams::FromJson(std::string_view text) {
    if (text.size() > kMaxTextBytes) return std::nullopt;
    if (text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return std::nullopt;
    // With exceptions off, malformed text gives a discarded value, which fails the is_object test.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    ConnectionParams params;
    params.ServerAddr = Framework::Bundles::TextOrEmpty(json, "ServerAddr");
    // A missing or non-integer port stays 0 and is refused at the end. Reading 64 bits before the
    // range check keeps 4294967297 from wrapping to port 1.
    if (auto it = json.find("ServerPort"); it != json.end() && it->is_number_integer()) {
        const auto port = it->get<std::int64_t>();
        if (port < 1 || port > 65535) return std::nullopt;
        params.ServerPort = static_cast<std::int32_t>(port);
    }
    params.Username = Framework::Bundles::TextOrEmpty(json, "Username");
    if (params.ServerAddr.empty() || params.ServerPort == 0) return std::nullopt;
    return params;
}

}  // namespace Varko::Core
