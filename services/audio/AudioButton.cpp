/*
 * Plays a sound on the effects channel for a button click. OnEnable finds the button on the same
 * object and subscribes, OnClick looks up the audio controller afresh, and OnDisable unsubscribes
 * with the stored id.
 */
#include "services/audio/AudioButton.h"

#include "core/views/framework/IViewContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioEvent.h"

namespace Varko::Audio {

// The button reference and the subscription id are left at their defaults: a clone subscribes to
// its own button in OnEnable, and a copied id would belong to the source's listener.
AudioButton::AudioButton(const AudioButton& other)
    : GameBehaviour(other), audioId(other.audioId), audioEvent(other.audioEvent) {}

void AudioButton::OnEnable() {
    button = Engine::Ref<Engine::Button>(GetGameObject().GetComponent<Engine::Button>());
    if (Engine::Button* b = button.Get()) clickSubscription = b->OnClick().AddListener([this] { OnClick(); });
}

void AudioButton::OnDisable() {
    if (Engine::Button* b = button.Get()) b->OnClick().RemoveListener(clickSubscription);
    clickSubscription = 0;
}

void AudioButton::OnClick() {
    Framework::IViewContext* context = ContextOrNull();
    AudioController* audio = context != nullptr ? context->AudioOrNull() : nullptr;
    if (audio == nullptr) return;
    if (audioEvent) {
        audio->Play(AudioType::Sfx, audioEvent.get());
    } else {
        audio->Play(AudioType::Sfx, audioId);
    }
}

}  // namespace Varko::Audio
