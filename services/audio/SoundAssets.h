#pragma once
// The stored sound and vibration assets the program's own bundles carry: the audio configuration
// with its two banks and sound events, and the vibration configuration with its bank and
// patterns. The dev server's start-up bundles, the composed-client tests and `bundlepack sounds`
// write them; this file needs nothing but the JSON library, so the packer compiles it alone.

#include <string>
#include <string_view>
#include <vector>

namespace Varko::Audio {

struct SoundAssets final {
    SoundAssets() = delete;

    /// The configurations' project paths (the configuration manager reads them there).
    static constexpr std::string_view AUDIO_CONFIG = "Assets/Varko/Audio/Configs/AudioConfig.asset";
    static constexpr std::string_view VIBRATION_CONFIG = "Assets/Varko/Vibration/Configs/VibrationConfig.asset";
    /// The templates of the two channels' managers (registered by `AudioTemplates`).
    static constexpr std::string_view SFX_MANAGER = "Assets/Varko/Audio/Managers/SfxManager.prefab";
    static constexpr std::string_view MUSIC_MANAGER = "Assets/Varko/Audio/Managers/MusicManager.prefab";

    /// The project path of a stored sound event of that id ("Assets/Varko/Audio/Events/<id>.asset"):
    /// what a window's show or hide sound event names.
    [[nodiscard]] static std::string EventPath(std::string_view id);

    /// One data asset: its project path and its JSON text (with its "$type").
    struct Entry {
        std::string path;
        std::string json;
    };
    /// Every entry, the configurations first.
    [[nodiscard]] static std::vector<Entry> Entries();

    /// The ids of the effects bank, the music bank and the vibration bank, as `Entries` stores them.
    [[nodiscard]] static const std::vector<std::string_view>& SfxIds();
    [[nodiscard]] static const std::vector<std::string_view>& MusicIds();
    [[nodiscard]] static const std::vector<std::string_view>& VibrationIds();
};

}  // namespace Varko::Audio
