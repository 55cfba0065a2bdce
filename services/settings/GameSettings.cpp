/*
 * Moves the player's switches between the stored settings, this object and the live audio and
 * haptics services. Load and Save deal with storage, Commit and Update with the services, so a
 * loaded or changed value takes effect only after Commit and lasts only after Save.
 */
#include "services/settings/GameSettings.h"

#include "assets/localization/LocaleDesc.h"
#include "assets/localization/LocalizationManager.h"
#include "platform/haptics/Haptics.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioManager.h"
#include "services/storage/ExternalStorage.h"

namespace Varko::Settings {

GameSettings::GameSettings(Services::ExternalStorage& storage, Audio::AudioController& audio,
                           Framework::Localization::LocalizationManager& localization, Platform::Haptics& haptics)
    : storage(storage), audio(audio), localization(localization), haptics(haptics) {}

bool GameSettings::HasAmplitudeControl() const { return haptics.DeviceSupportsAmplitudeControl(); }

bool GameSettings::VibrationMute() const { return vibrationMute || !HasAmplitudeControl(); }

void GameSettings::Load() {
    // A missing key reads as 0, so sound, music and vibration start unmuted.
    sfxMute = storage.GetInt(SfxParameterName, 0) != 0;
    musicMute = storage.GetInt(MusicParameterName, 0) != 0;
    vibrationMute = storage.GetInt(VibrationParameterName, 0) != 0;
    language = storage.GetString(LanguageParameterName, "");
}

void GameSettings::Save() {
    storage.SetInt(SfxParameterName, sfxMute ? 1 : 0);
    storage.SetInt(MusicParameterName, musicMute ? 1 : 0);
    // Stores 1 on a device without amplitude control, even if the flag itself is false.
    storage.SetInt(VibrationParameterName, VibrationMute() ? 1 : 0);
    storage.SetString(LanguageParameterName, language);
}

void GameSettings::Commit() {
    if (auto* sfx = audio.SfxManager()) sfx->SetMute(sfxMute);
    if (auto* music = audio.MusicManager()) music->SetMute(musicMute);
    haptics.SetHapticsActive(!VibrationMute());
}

void GameSettings::Update() {
    auto* sfx = audio.SfxManager();
    auto* music = audio.MusicManager();
    // A manager that does not exist reads as not muted, replacing the flag held before.
    sfxMute = sfx ? sfx->Mute() : false;
    musicMute = music ? music->Mute() : false;
    vibrationMute = !haptics.HapticsActive();
    const auto& locale = localization.Locale();
    // Without a current locale the tag becomes empty.
    language = locale ? locale->ietfLanguageTag : std::string();
}

}  // namespace Varko::Settings
