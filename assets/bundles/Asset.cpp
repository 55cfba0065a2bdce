#include "assets/bundles/Asset.h"

#include <nlohmann/json.hpp>

namespace Varko::Framework::Bundles {

std::string TextOrEmpty(const nlohmann::json& json, std::string_view key) {
    if (!json.is_object()) return {};
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace Varko::Framework::Bundles
