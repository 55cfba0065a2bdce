#pragma once
// Reading one feature's section of the client configuration (includes the JSON library).

#include <string_view>

#include "core/config/ClientConfig.h"
#include "engine/json/Json.h"

namespace Varko::Client {

/// The section under `key` read into a `Record` (which provides `ReadJson`, engine/json/Json.h).
/// A missing section, or a value that is not an object, gives a default-made record; keys absent
/// from the section keep the record's defaults.
template <typename Record>
[[nodiscard]] Record Section(const ClientConfig& config, std::string_view key) {
    Record record{};
    if (config.document) Engine::Json::Read(*config.document, key, record);
    return record;
}

}  // namespace Varko::Client
