#pragma once
// The sounds, vibrations and particles the collect minigame's views play; each is skipped when
// its service or its effect is missing.

#include <string>

#include "engine/scene/Object.h"

namespace Engine {
class ParticleSystem;
}

namespace Varko::Collecting::View {

struct CollectEffects final {
    CollectEffects() = delete;

    /// A sound effect by id on the effects channel.
    static void Sound(const std::string& id);
    static void FadeInSound(const std::string& id);
    static void FadeOutSound(const std::string& id);
    /// A vibration pattern by id.
    static void Vibrate(const std::string& pattern);
    /// Plays the effect; false when there is none.
    static bool Play(const Engine::Ref<Engine::ParticleSystem>& effect);
    static void Stop(const Engine::Ref<Engine::ParticleSystem>& effect);
};

}  // namespace Varko::Collecting::View
