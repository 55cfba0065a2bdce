#pragma once
// The player's device-side switches (sound, music, vibration) and the language tag.

#include <string>
#include <string_view>

namespace Platform {
class Haptics;
}
namespace Varko::Audio {
class AudioController;
}
namespace Varko::Framework::Localization {
class LocalizationManager;
}
namespace Varko::Services {
class ExternalStorage;
}

namespace Varko::Settings {

/// Loaded from the stored settings at start-up, applied to the audio managers and the haptics
/// package, saved when the player changes them. Vibration counts as muted on a device without
/// amplitude control, whatever is stored; the saved value is the effective one. Made once by the
/// game context; main thread only.
class GameSettings final {
public:
    static constexpr std::string_view SfxParameterName = "SfxMute";
    static constexpr std::string_view MusicParameterName = "MusicMute";
    static constexpr std::string_view VibrationParameterName = "VibrationMute";
    static constexpr std::string_view LanguageParameterName = "Language";

    GameSettings(Services::ExternalStorage& storage, Audio::AudioController& audio,
                 Framework::Localization::LocalizationManager& localization, Platform::Haptics& haptics);

    [[nodiscard]] bool SfxMute() const { return sfxMute; }
    void SetSfxMute(bool value) { sfxMute = value; }
    [[nodiscard]] bool MusicMute() const { return musicMute; }
    void SetMusicMute(bool value) { musicMute = value; }
    /// The flag, or true on a device without amplitude control.
    [[nodiscard]] bool VibrationMute() const;
    void SetVibrationMute(bool value) { vibrationMute = value; }
    [[nodiscard]] const std::string& Language() const { return language; }
    [[nodiscard]] bool HasAmplitudeControl() const;

    void Load();
    void Save();
    /// Applies the switches to the audio managers (those that exist) and the haptics package.
    void Commit();
    /// Reads the state back from the managers, the haptics package and the current locale.
    void Update();

private:
    bool sfxMute = false;
    bool musicMute = false;
    bool vibrationMute = true;
    std::string language;
    Services::ExternalStorage& storage;
    Audio::AudioController& audio;
    Framework::Localization::LocalizationManager& localization;
    Platform::Haptics& haptics;
};

}  // namespace Varko::Settings
