#include "services/vibration/VibrationPattern.h"

#include "services/vibration/VibrationBank.h"

namespace Varko::Vibration::Settings {

namespace {
// Patterns and the configuration have no stored form in the bundles yet.
std::shared_ptr<Framework::Bundles::Asset> LoadNothing(Framework::Bundles::AssetLoadContext&) { return nullptr; }
}  // namespace

const Framework::Bundles::AssetType& VibrationPattern::Type() {
    static const Framework::Bundles::AssetType type{"VibrationPattern", &LoadNothing};
    return type;
}

const Framework::Bundles::AssetType& VibrationConfig::Type() {
    static const Framework::Bundles::AssetType type{"VibrationConfig", &LoadNothing};
    return type;
}

}  // namespace Varko::Vibration::Settings
