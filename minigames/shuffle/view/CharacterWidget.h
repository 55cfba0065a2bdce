#pragma once
// The duel's character, reacting to the outcome.

#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Varko::Shuffle::View {

/// Loops one of its three animations on the first track of its skeleton.
class CharacterWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CharacterWidget)
    void OnCloned(const Engine::CloneMap& map) override;

    void PlayIdle() { Play(idleAnimation); }
    void PlayHappy() { Play(happyAnimation); }
    void PlaySad() { Play(sadAnimation); }
    /// The animation last asked for.
    [[nodiscard]] const std::string& Current() const { return current; }

    Engine::Ref<Engine::SkeletonAnimation> skeleton;
    std::string idleAnimation = "idle";
    std::string happyAnimation = "happy";
    std::string sadAnimation = "sad";

private:
    void Play(const std::string& animation);

    std::string current;
};

}  // namespace Varko::Shuffle::View
