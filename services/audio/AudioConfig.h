#pragma once

#include <memory>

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
};

}  // namespace Varko::Audio::Settings
