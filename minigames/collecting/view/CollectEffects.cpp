/*
 * Gives the views one-line calls for sounds, vibration and particles. The audio and vibration
 * services are looked up at every call and never stored, so a call made while a service is absent
 * does nothing, and later calls work once it is there.
 */
#include "minigames/collecting/view/CollectEffects.h"

#include "engine/render/ParticleSystem.h"
#include "services/audio/AudioController.h"
#include "services/vibration/VibrationManager.h"
#include "widgets/WidgetContext.h"

namespace Varko::Collecting::View {

void CollectEffects::Sound(const std::string& id) {
    if (Audio::AudioController* audio = Framework::Widgets::AudioOrNull()) audio->Play(Audio::AudioType::Sfx, id);
}

void CollectEffects::FadeInSound(const std::string& id) {
    if (Audio::AudioController* audio = Framework::Widgets::AudioOrNull()) audio->FadeIn(Audio::AudioType::Sfx, id);
}

// Takes the id the sound was started with, by Sound or by FadeInSound, since all three use the
// same audio type.
void CollectEffects::FadeOutSound(const std::string& id) {
    if (Audio::AudioController* audio = Framework::Widgets::AudioOrNull()) audio->FadeOut(Audio::AudioType::Sfx, id);
}

void CollectEffects::Vibrate(const std::string& pattern) {
    if (Vibration::VibrationManager* vibration = Framework::Widgets::VibrationOrNull()) vibration->StartVibrationPattern(pattern);
}

bool CollectEffects::Play(const Engine::Ref<Engine::ParticleSystem>& effect) {
    auto* particles = effect.Get();
    if (particles == nullptr) return false;
    particles->Play();
    return true;
}

void CollectEffects::Stop(const Engine::Ref<Engine::ParticleSystem>& effect) {
    if (auto* particles = effect.Get()) particles->Stop();
}

}  // namespace Varko::Collecting::View
