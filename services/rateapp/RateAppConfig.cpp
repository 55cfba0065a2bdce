/*
 * Reads the milestone list leniently: a root that is no object, or a "locations" entry that is
 * missing or no array, gives an empty configuration instead of a failure or a null pointer.
 */
#include "services/rateapp/RateAppConfig.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Varko::RateApp {

const Framework::Bundles::AssetType& RateAppConfig::Type() {
    static const Framework::Bundles::AssetType type{"RateAppConfig", &Framework::Bundles::LoadJsonAsset<RateAppConfig>};
    return type;
}

std::shared_ptr<RateAppConfig> RateAppConfig::FromJson(const nlohmann::json& json, Framework::Bundles::AssetLoadContext&) {
    auto config = std::make_shared<RateAppConfig>();
    if (!json.is_object()) return config;
    const auto it = json.find("locations");
    if (it == json.end() || !it->is_array()) return config;
    for (const auto& entry : *it) {
        if (!entry.is_number_integer()) continue;
        // Read as 64 bits so that the range is tested before narrowing: 2147483648 is skipped and
        // does not turn into a negative id.
        const auto value = entry.get<std::int64_t>();
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) continue;
        config->locations.push_back(static_cast<std::int32_t>(value));
    }
    return config;
}

}  // namespace Varko::RateApp
