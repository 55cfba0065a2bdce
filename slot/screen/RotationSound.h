#pragma once
// The reels' rotation sound of a slot screen.

#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Varko::Audio {
class AudioPlayer;
}

namespace Varko::Bandit {

/// One spin's rotation sound: `Start` plays "BanditRotation" and fades it out over 3 s at once (a
/// rotation sound still playing fades out over 1 s and is forgotten first); `Stop`, when the reels
/// have stopped, deactivates it if it still plays. The pooled player is forgotten as soon as it
/// deactivates, since the pool then hands it to other sounds. Without audio or without the sound,
/// nothing plays. Main thread only.
class RotationSound final {
public:
    static constexpr const char* SOUND = "BanditRotation";
    static constexpr float FADE_OUT_SECONDS = 3.0F;
    static constexpr float FADE_OUT_PREVIOUS_SECONDS = 1.0F;

    RotationSound() = default;
    RotationSound(const RotationSound&) = delete;
    RotationSound& operator=(const RotationSound&) = delete;
    ~RotationSound();

    void Start();
    void Stop();

private:
    void Forget();

    Engine::Ref<Audio::AudioPlayer> player;
    Engine::SubscriptionId deactivateId = 0;
};

}  // namespace Varko::Bandit
