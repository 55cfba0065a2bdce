#pragma once
// The robot mascot's random idle animations.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Varko::FX {

/// Each clip's end calls `PlayNextAnimation`: after a random wait, "Robo_Ax", "Robo_Hand" or
/// "Robo_Skiing" (30 % each) or "Robo_Hat" (10 %).
class PlayRandomAnimations final : public Engine::Component {
public:
    ENGINE_CLONEABLE(PlayRandomAnimations)
    bool enableStartAnimation = false;
    float startAnimationDelay = 0;
    float minDelayTime = 1;
    float maxDelayTime = 3;

    void PlayNextAnimation();

protected:
    void Start() override;

private:
    Engine::Routine StartAnimation();
    Engine::Routine Next();

    Engine::Ref<Engine::Animator> objectAnimator;
};

}  // namespace Varko::FX
