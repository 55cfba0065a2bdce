#pragma once
// Plays a particle effect under the animator when its state is entered.

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Varko::Framework::Animation {

/// A looping effect lives until the state is left (or the behaviour is disabled); a one-shot
/// effect destroys itself after `customDuration` seconds when that is positive, else after the
/// system's own duration, whatever the state does meanwhile. Only the newest looping instance is
/// held.
class PlayEffectOnEnter : public Engine::StateMachineBehaviour {
public:
    ENGINE_STATE_BEHAVIOUR_CLONEABLE(PlayEffectOnEnter)

    Engine::Ref<Engine::ParticleSystem> effectTemplate;
    float customDuration = -1;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnDisable() override;

private:
    void DestroyLooping();

    Engine::Ref<Engine::ParticleSystem> instance;
};

}  // namespace Varko::Framework::Animation
