#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "engine/scene/Object.h"
#include "services/audio/AudioBank.h"

namespace Engine {
class GameObject;
}

namespace Varko::Audio::Settings {

/// The audio configuration asset: the two manager templates and their default banks.
class AudioConfig : public Framework::Bundles::Asset {
public:
    /// Object templates carrying an `AudioManager`.
    Engine::Ref<Engine::GameObject> SfxManager;
    Engine::Ref<Engine::GameObject> MusicManager;
    std::shared_ptr<AudioBank> DefaultMusicBank;
    std::shared_ptr<AudioBank> DefaultSfxBank;

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// The stored form: {"SfxManager": "<template path>", "MusicManager": "<template path>",
    /// "DefaultMusicBank": {"$ref": "<AudioBank path>"}, "DefaultSfxBank": {"$ref": ...}}.
    [[nodiscard]] static std::shared_ptr<AudioConfig> FromJson(const nlohmann::json& json,
                                                               Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Audio::Settings
