/*
 * Loads the audio configuration from JSON. FromJson turns two template paths into object
 * references and resolves two bank references through the load context; AudioController builds its
 * managers from the result. An absent bank leaves its field empty, while a malformed bank
 * reference ends the load with an exception.
 */
#include "services/audio/AudioConfig.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace Varko::Audio::Settings {

namespace {

std::shared_ptr<AudioBank> Bank(const nlohmann::json& json, const char* key, Framework::Bundles::AssetLoadContext& context) {
    const auto it = json.find(key);
    // A bank is optional: AudioManager::AddBank refuses null, so the channel then just starts
    // without a default bank.
    if (it == json.end() || it->is_null()) return nullptr;
    const auto ref = it->is_object() ? it->find("$ref") : it->end();
    // A key that is present must hold a proper reference: a bare path string or {"$ref": 5}
    // throws.
    if (!it->is_object() || ref == it->end() || !ref->is_string()) {
        throw std::invalid_argument(std::string("AudioConfig: ") + key + " is no reference");
    }
    // The cast gives null when the resolved asset is of another type, which then counts as no
    // bank.
    return std::dynamic_pointer_cast<AudioBank>(context.Resolve(ref->get<std::string>(), AudioBank::Type()));
}

}  // namespace

const Framework::Bundles::AssetType& AudioConfig::Type() {
    static const Framework::Bundles::AssetType type{"AudioConfig", &Framework::Bundles::LoadJsonAsset<AudioConfig>};
    return type;
}

std::shared_ptr<AudioConfig> AudioConfig::FromJson(const nlohmann::json& json, Framework::Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("AudioConfig is not an object");
    auto config = std::make_shared<AudioConfig>();
    // A template the program has not registered leaves its channel without a manager.
    config->SfxManager = Engine::Ref<Engine::GameObject>(Framework::Bundles::TemplateOrNull(Framework::Bundles::TextOrEmpty(json, "SfxManager")));
    config->MusicManager = Engine::Ref<Engine::GameObject>(Framework::Bundles::TemplateOrNull(Framework::Bundles::TextOrEmpty(json, "MusicManager")));
    config->DefaultMusicBank = Bank(json, "DefaultMusicBank", context);
    config->DefaultSfxBank = Bank(json, "DefaultSfxBank", context);
    return config;
}

}  // namespace Varko::Audio::Settings
