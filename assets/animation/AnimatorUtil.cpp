/*
 * Caches the object's animator in `Awake`, which `Start` and `Update` then use; without an
 * animator both do nothing.
 */
#include "assets/animation/AnimatorUtil.h"

#include "engine/Log.h"
#include "engine/animation/Animator.h"

void AnimatorUtil::Awake() { animator = GetComponent<Engine::Animator>(); }

void AnimatorUtil::Start() {
    if (animator) animator->Play("Show");
}

void AnimatorUtil::Update() {
    if (!animator) return;
    (void)animator->GetCurrentAnimatorStateInfo(0);
    (void)animator->GetNextAnimatorStateInfo(0);
    Engine::Log::Info("");
}
