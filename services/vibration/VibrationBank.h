#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "assets/collections/Dictionary.h"
#include "services/vibration/VibrationPattern.h"

namespace Varko::Vibration::Settings {

/// A table of vibration patterns by id.
class VibrationBank : public Framework::Collections::Dictionary<std::string, VibrationPattern> {
public:
    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// The stored form: {"items": [{"$ref": "<VibrationPattern path>"}, ...]}.
    [[nodiscard]] static std::shared_ptr<VibrationBank> FromJson(const nlohmann::json& json,
                                                                 Framework::Bundles::AssetLoadContext& context);
};

/// The vibration configuration asset.
class VibrationConfig : public Framework::Bundles::Asset {
public:
    std::shared_ptr<VibrationBank> defaultVibrationBank;

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// The stored form: {"defaultVibrationBank": {"$ref": "<VibrationBank path>"}}.
    [[nodiscard]] static std::shared_ptr<VibrationConfig> FromJson(const nlohmann::json& json,
                                                                   Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Vibration::Settings
