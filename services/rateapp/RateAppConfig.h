#pragma once
// The milestone locations after which the rate-the-app prompt may show.

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"

namespace Varko::RateApp {

/// Data asset "Assets/Configs/RateAppConfig.asset": {"locations": [id, ...]}; entries that are not
/// 32-bit integers are skipped.
class RateAppConfig final : public Framework::Bundles::Asset {
public:
    std::vector<std::int32_t> locations;

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    [[nodiscard]] static std::shared_ptr<RateAppConfig> FromJson(const nlohmann::json& json,
                                                                 Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::RateApp
