/*
 * Turns the pointer through animator parameters and tracks its state in flags. `Rotate` leaves the
 * initial state, `OnRotationEnd` or `Halt` ends the turn, and `Reset` makes the next `Rotate`
 * possible. The waiting routines poll these flags once a frame. The sounds follow the same path:
 * start, then loop, then stop on slowdown.
 */
#include "minigames/varkowheel/view/RouletteSelectorView.h"

#include <limits>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "minigames/varkowheel/view/WheelAnimators.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioPlayer.h"
#include "widgets/WidgetContext.h"

namespace Varko::VarkoWheel::View {

namespace {
constexpr const char* kStartSound = "VarkoWheelRotateStart";
constexpr const char* kLoopSound = "VarkoWheelRotateLoop";
constexpr const char* kStopSound = "VarkoWheelRotateStop";
}  // namespace

RouletteSelectorView::RouletteSelectorView() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<RouletteSelectorView>("OnRotationStart", &RouletteSelectorView::OnRotationStart);
        Engine::AnimationEvents::Register<RouletteSelectorView>("OnRotationSlowdown", &RouletteSelectorView::OnRotationSlowdown);
        Engine::AnimationEvents::Register<RouletteSelectorView>("OnRotationEnd", &RouletteSelectorView::OnRotationEnd);
        Engine::AnimationEvents::Register<RouletteSelectorView>("OnResetAnimationEnd", &RouletteSelectorView::OnResetAnimationEnd);
        return true;
    }();
    (void)registered;
}

void RouletteSelectorView::OnCloned(const Engine::CloneMap& map) { animator = map.Map(animator); }

std::int32_t RouletteSelectorView::Sector() const {
    const auto* target = animator.Get();
    // The fallback is negative, like the value that stands for no stop sector.
    return target != nullptr ? target->GetInteger("Sector") : std::numeric_limits<std::int32_t>::min();
}

bool RouletteSelectorView::SetSector(std::int32_t index) {
    auto* target = animator.Get();
    if (target == nullptr) return false;
    target->SetInteger("Sector", index);
    return true;
}

bool RouletteSelectorView::Rotate(std::int32_t index) {
    auto* target = animator.Get();
    if (target == nullptr || isRotation || !inInitialState) return false;
    // A halt left over from an earlier spin must not end this one.
    if (target->HasParameter("Halt")) target->ResetTrigger("Halt");
    // The parameters are set before the trigger, so the transition it starts already sees the
    // speed and sector of this spin.
    target->SetBool("Fast", rotateFast);
    target->SetInteger("Sector", index);
    target->SetTrigger("Rotation");
    inInitialState = false;
    isRotation = true;
    // Cleared for the new spin, since a set flag would keep the loop sound from following the
    // start sound.
    slowDownSound = false;
    return true;
}

bool RouletteSelectorView::Reset() {
    if (animator.Get() == nullptr || inInitialState || isRotation) return false;
    Animators::Fire(animator, "Reset");
    // True as soon as the reset is requested, not when its animation ends; a caller that needs the
    // pointer back in place first awaits `ResetAsync`.
    inInitialState = true;
    return true;
}

Engine::Routine RouletteSelectorView::ResetAsync() {
    const Engine::Ref<RouletteSelectorView> self(this);
    if (!Reset()) co_return;
    // Set only after an accepted reset: a refused one plays no animation, so no event would come
    // to end the wait.
    isResetAnimation = true;
    while (self.Get() != nullptr && self->isResetAnimation) co_await Engine::NextFrame();
}

void RouletteSelectorView::Halt() {
    if (!isRotation) return;
    Animators::Fire(animator, "Halt");
    if (auto* audio = Framework::Widgets::AudioOrNull()) {
        audio->FadeOut(Audio::AudioType::Sfx, kLoopSound);
        audio->FadeOut(Audio::AudioType::Sfx, kStartSound);
    }
    // Ends the turn here without waiting for the animation's event, which releases everything
    // polling `IsRotation`. `inInitialState` stays false, so the next `Rotate` is refused until a
    // reset.
    OnRotationEnd();
}

void RouletteSelectorView::OnRotationStart() {
    auto* audio = Framework::Widgets::AudioOrNull();
    if (audio == nullptr) return;
    Audio::AudioPlayer* start = audio->Play(Audio::AudioType::Sfx, kStartSound);
    if (start == nullptr) return;
    const Engine::Ref<RouletteSelectorView> self(this);
    // The loop begins when the start sound stops, unless the view is gone, the slowdown has begun
    // or the turn is over by then.
    start->OnStop([self] {
        auto* view = self.Get();
        if (view == nullptr || view->slowDownSound || !view->isRotation) return;
        if (auto* sounds = Framework::Widgets::AudioOrNull()) sounds->Play(Audio::AudioType::Sfx, kLoopSound);
    });
}

void RouletteSelectorView::OnRotationSlowdown() {
    // Set before the fades, because ending the start sound can run the callback from
    // `OnRotationStart`, which would otherwise start the loop during the slowdown.
    slowDownSound = true;
    if (auto* audio = Framework::Widgets::AudioOrNull()) {
        audio->FadeOut(Audio::AudioType::Sfx, kLoopSound);
        audio->FadeOut(Audio::AudioType::Sfx, kStartSound);
        audio->Play(Audio::AudioType::Sfx, kStopSound);
    }
}

void RouletteSelectorView::OnRotationEnd() {
    isRotation = false;
    slowDownSound = false;
}

// The arguments are taken by value, so the routine keeps its own copies across the frames it
// waits.
Engine::Routine RouletteSelectorView::LightWhileTurning(Engine::Ref<RouletteSelectorView> selector, Engine::Ref<Engine::Animator> wheel,
                                                       std::function<void(bool)> setLights) {
    Animators::SetBool(wheel, "Particles", true);
    setLights(true);
    while (selector.Get() != nullptr && selector->IsRotation()) co_await Engine::NextFrame();
    setLights(false);
    Animators::SetBool(wheel, "Particles", false);
}

}  // namespace Varko::VarkoWheel::View
