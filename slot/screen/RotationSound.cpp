/*
 * Holds one pooled audio player for as long as it plays the spin's sound. Start stores the player
 * with a subscription to its deactivation; Stop, that event and the destructor lead to Forget,
 * which drops both together.
 */
#include "slot/screen/RotationSound.h"

#include "services/audio/AudioController.h"
#include "services/audio/AudioPlayer.h"
#include "widgets/WidgetContext.h"

namespace Varko::Bandit {

RotationSound::~RotationSound() { Forget(); }

void RotationSound::Start() {
    if (Audio::AudioPlayer* previous = player.Get()) {
        // Unsubscribes the old player before its fade-out, so its later deactivation cannot clear
        // the reference to the new one.
        Forget();
        previous->FadeOut(FADE_OUT_PREVIOUS_SECONDS);
    }
    Audio::AudioController* audio = Framework::Widgets::AudioOrNull();
    Audio::AudioPlayer* started = audio != nullptr ? audio->Play(Audio::AudioType::Sfx, SOUND) : nullptr;
    if (started == nullptr) return;
    player = Engine::Ref<Audio::AudioPlayer>(started);
    deactivateId = started->DeactivateEvent().Subscribe([this](Audio::AudioPlayer&) { Forget(); });
    started->FadeOut(FADE_OUT_SECONDS);
}

void RotationSound::Stop() {
    // Its deactivation forgets it.
    if (Audio::AudioPlayer* playing = player.Get()) playing->Deactivate();
    Forget();
}

void RotationSound::Forget() {
    // An id of 0 means no subscription, so a repeated Forget does nothing.
    if (Audio::AudioPlayer* held = player.Get(); held != nullptr && deactivateId != 0) held->DeactivateEvent().Unsubscribe(deactivateId);
    player = {};
    deactivateId = 0;
}

}  // namespace Varko::Bandit
