/*
 * Builds the bank asset from JSON, leaving the rows to the shared collection loader, which fills
 * the new object in place.
 */
#include "services/audio/AudioBank.h"

#include "assets/collections/StoredRows.h"

namespace Varko::Audio::Settings {

const Framework::Bundles::AssetType& AudioBank::Type() {
    // A function-local static, so callers get one and the same descriptor.
    static const Framework::Bundles::AssetType type{"AudioBank", &Framework::Bundles::LoadJsonAsset<AudioBank>};
    return type;
}

std::shared_ptr<AudioBank> AudioBank::FromJson(const nlohmann::json& json, Framework::Bundles::AssetLoadContext& context) {
    auto bank = std::make_shared<AudioBank>();
    Framework::Collections::LoadStoredRows(json, context, *bank);
    return bank;
}

}  // namespace Varko::Audio::Settings
