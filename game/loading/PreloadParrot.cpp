/*
 * Chooses one of four endings for the splash parrot and plays it with its sound and vibration on
 * request. `Start` draws the numbers and `Choose` stores the animation and ids, so it must have
 * run before `FinalPreloadanimation`, whose routine then waits out the animation's length.
 */
#include "game/loading/PreloadParrot.h"

#include "core/views/framework/IViewContext.h"
#include "engine/Random.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioController.h"
#include "services/vibration/VibrationController.h"

namespace Varko::Splash {

namespace {
constexpr float kDefaultMix = 0.3F;
constexpr double kMissingAnimationSeconds = 3.0;
}  // namespace

// The first parrot counts only while active; otherwise the second is taken without an active test,
// so the result follows what `Choose` switched on.
Engine::SkeletonAnimation* PreloadParrot::ActiveSkeletonOrNull() const {
    Engine::GameObject* first = skeleton1.Get();
    Engine::GameObject* chosen = first != nullptr && first->ActiveSelf() ? first : skeleton2.Get();
    return chosen != nullptr ? chosen->GetComponent<Engine::SkeletonAnimation>() : nullptr;
}

void PreloadParrot::Start() {
    const float r = Engine::Random::Range(0.0F, 3.0F);
    const float second = r >= 2 ? Engine::Random::Range(0.0F, 2.0F) : 0.0F;
    Choose(r, second);
}

void PreloadParrot::Choose(float r, float second) {
    // The switch comes first, because `ActiveSkeletonOrNull` below goes by which object is active.
    // A draw of r = 2.5 with `second` = 1.2 shows the second parrot and picks the safe.
    if (auto* first = skeleton1.Get()) first->SetActive(r < 2);
    if (auto* other = skeleton2.Get()) other->SetActive(r >= 2);
    if (auto* skeleton = ActiveSkeletonOrNull(); skeleton != nullptr && skeleton->GetAnimationState() != nullptr) {
        skeleton->GetAnimationState()->Data().SetDefaultMix(kDefaultMix);
    }
    if (r < 1) {
        animName = "loading_screen_energy";
        sfxId = "ParrotHitByEnergy";
    } else if (r < 2) {
        animName = "loading_screen_rocket";
        sfxId = "ParrotHitByRocket";
    } else if (second < 1) {
        animName = "screen_gift_box";
        sfxId = "ParrotPresentExplosion";
    } else {
        animName = "screen_safe";
        sfxId = "ParrotHitBySafe";
    }
    hapticEventId = sfxId;
}

Engine::RoutineHandle PreloadParrot::FinalPreloadanimation() { return StartRoutine(FinalRoutine()); }

Engine::Routine PreloadParrot::FinalRoutine() {
    if (auto* context = ContextOrNull()) {
        if (auto* audio = context->AudioOrNull()) audio->Play(Audio::AudioType::Sfx, sfxId);
        if (auto* vibration = context->VibrationOrNull()) vibration->VibrationManager().StartVibrationPattern(hapticEventId);
    }
    // Stays in force when the skeleton or the named animation is missing, so whoever awaits the
    // routine still goes on after 3 s.
    double seconds = kMissingAnimationSeconds;
    if (auto* skeleton = ActiveSkeletonOrNull()) {
        if (skeleton->GetSkeleton() != nullptr) {
            if (const auto* animation = skeleton->GetSkeleton()->Data().FindAnimation(animName)) {
                // The length is taken even when there is no animation state to play on, so the
                // wait is the same.
                seconds = animation->duration;
                if (skeleton->GetAnimationState() != nullptr) skeleton->GetAnimationState()->SetAnimation(0, animName, false);
            }
        }
    }
    co_await Engine::WaitForSeconds(seconds);
}

}  // namespace Varko::Splash
