/*
 * Spawns a copy of the template on the animator's object at state entry and settles who ends it: a
 * looping copy is kept in `instance` for `DestroyLooping`, a one-shot copy runs its own timed
 * routine.
 */
#include "assets/animation/PlayEffectOnEnter.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"

namespace Varko::Framework::Animation {
namespace {

Engine::Routine DestroyAfter(Engine::Ref<Engine::GameObject> object, double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The object may already be gone after the wait, so the reference is tested again.
    if (object) Engine::Object::Destroy(object.Get());
}

}  // namespace

void PlayEffectOnEnter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (!effectTemplate) return;
    auto* effect = Engine::Object::Instantiate(*effectTemplate, &animator.GetGameObject());
    if (!effect) return;
    effect->Play();
    if (effect->Main().loop) {
        instance = effect;
        return;
    }
    const float seconds = customDuration > 0 ? customDuration : effect->Main().duration;
    // The routine runs on the effect itself, so it ends with the effect, never with the state.
    effect->StartRoutine(DestroyAfter(Engine::Ref<Engine::GameObject>(&effect->GetGameObject()), seconds));
}

void PlayEffectOnEnter::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) { DestroyLooping(); }

void PlayEffectOnEnter::OnDisable() { DestroyLooping(); }

// One-shot effects are not stored in `instance`, so leaving the state does not cut them short.
void PlayEffectOnEnter::DestroyLooping() {
    if (instance && instance->Main().loop) Engine::Object::Destroy(&instance->GetGameObject());
    instance = nullptr;
}

}  // namespace Varko::Framework::Animation
