/*
 * Keeps a chain of random clips going: each call to `PlayNextAnimation` waits and plays one clip,
 * and the next call has to come from that clip's end event, or the chain stops.
 */
#include "hud/effects/PlayRandomAnimations.h"

#include "engine/Random.h"
#include "engine/animation/Animator.h"

namespace Varko::FX {

void PlayRandomAnimations::Start() {
    Component::Start();
    objectAnimator = GetComponent<Engine::Animator>();
    if (enableStartAnimation) {
        StartRoutine(StartAnimation());
    } else {
        PlayNextAnimation();
    }
}

Engine::Routine PlayRandomAnimations::StartAnimation() {
    co_await Engine::WaitForSeconds(startAnimationDelay);
    // Nothing here schedules a follow-up, so the chain begins only when this clip's own event
    // fires.
    if (Engine::Animator* anim = objectAnimator.Get()) anim->Play("Robo_Hat");
}

void PlayRandomAnimations::PlayNextAnimation() { StartRoutine(Next()); }

Engine::Routine PlayRandomAnimations::Next() {
    const int r = Engine::Random::Range(0, 100);
    co_await Engine::WaitForSeconds(Engine::Random::Range(minDelayTime, maxDelayTime));
    // The first matching bound wins: 45 fails `r < 30` but passes `r < 60` and gives "Robo_Hand".
    const char* clip = r < 30 ? "Robo_Ax" : r < 60 ? "Robo_Hand" : r < 90 ? "Robo_Skiing" : "Robo_Hat";
    if (Engine::Animator* anim = objectAnimator.Get()) anim->Play(clip);
}

}  // namespace Varko::FX
