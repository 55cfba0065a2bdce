#include "services/audio/AudioConfig.h"

namespace Varko::Audio::Settings {

namespace {
// The configuration names scene templates; bundles carry no stored form of it yet.
std::shared_ptr<Framework::Bundles::Asset> LoadNothing(Framework::Bundles::AssetLoadContext&) { return nullptr; }
}  // namespace

const Framework::Bundles::AssetType& AudioConfig::Type() {
    static const Framework::Bundles::AssetType type{"AudioConfig", &LoadNothing};
    return type;
}

}  // namespace Varko::Audio::Settings
