#pragma once

#include <string>

#include "assets/collections/Dictionary.h"
#include "services/vibration/VibrationPattern.h"

namespace Varko::Vibration::Settings {

/// A table of vibration patterns by id.
class VibrationBank : public Framework::Collections::Dictionary<std::string, VibrationPattern> {};

/// The vibration configuration asset.
class VibrationConfig : public Framework::Bundles::Asset {
public:
    std::shared_ptr<VibrationBank> defaultVibrationBank;

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
};

}  // namespace Varko::Vibration::Settings
