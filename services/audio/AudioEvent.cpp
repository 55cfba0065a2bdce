#include "services/audio/AudioEvent.h"

namespace Varko::Audio::Settings {

namespace {
// Sound events reach the client inside banks; a stand-alone entry has no stored form yet.
std::shared_ptr<Framework::Bundles::Asset> LoadNothing(Framework::Bundles::AssetLoadContext&) { return nullptr; }
}  // namespace

const Framework::Bundles::AssetType& AudioEvent::Type() {
    static const Framework::Bundles::AssetType type{"AudioEvent", &LoadNothing};
    return type;
}

}  // namespace Varko::Audio::Settings
