#pragma once
// The code-built templates of the two sound channels' managers, which the audio configuration of
// the program's bundles names (`SoundAssets::SFX_MANAGER`, `SoundAssets::MUSIC_MANAGER`).

namespace Varko::Audio {

struct AudioTemplates final {
    AudioTemplates() = delete;

    /// Each template carries an `AudioManager` whose mixer group belongs to a mixer of its own
    /// with an exposed "Volume" at 0 dB, so the two channels' mutes act independently.
    static void RegisterAll();
};

}  // namespace Varko::Audio
