/*
 * Turns presses into events for the screen and mirrors the button's state in its animator. A press
 * arrives from the pointer handlers or from a tap of the Button on the same object; OnDown checks
 * the game counters, notes the time and raises fastClick, and Update watches how long the press
 * lasts. The button never enters auto-spin by itself: a subscriber of longClick has to answer with
 * SetLongSwitchedOn.
 */
#include "slot/reels/RollButton.h"

#include "core/counters/CounterQuery.h"
#include "core/counters/Counters.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "services/audio/AudioController.h"

namespace Varko::Bandit {

namespace {

/// A sound effect through the installed context; silent without one or without audio.
void PlaySfx(const char* id) {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    if (Audio::AudioController* audio = context != nullptr ? context->AudioOrNull() : nullptr) audio->Play(Audio::AudioType::Sfx, id);
}

}  // namespace

namespace {

const Core::CounterQuery& SpinAllowed() {
    using Core::CounterCompareOp;
    using Core::CounterID;
    // Less than 1 means that a counter stands at zero. The query is built on the first call and
    // shared by reference afterwards.
    static const Core::CounterQuery query{{CounterID::NumActiveMinigames, CounterCompareOp::Less, 1},
                                          {CounterID::NumPendingMinigames, CounterCompareOp::Less, 1},
                                          {CounterID::NumNavigationTasks, CounterCompareOp::Less, 1},
                                          {CounterID::NumImportantAnimations, CounterCompareOp::Less, 1}};
    return query;
}

}  // namespace

// The press time and both state flags are left at their defaults, so a copy of a held button
// starts released and out of auto-spin.
RollButton::RollButton(const RollButton& other)
    : GameBehaviour(other), IPointerPressHandler(other), delayLongClick(other.delayLongClick), animator(other.animator), particles(other.particles) {}

void RollButton::OnDown() {
    Framework::IViewContext* context = ContextOrNull();
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    // Without a context or counters there is nothing to ask, and the press is allowed.
    const bool allowed = counters == nullptr || counters->Query(SpinAllowed());
    // During auto-spin a press passes even when a counter is raised, so subscribers of fastClick
    // still hear it.
    if (!allowed && !longSwitchedOn) return;
    isDown = true;
    downTime = Engine::Time::TimeSinceStart();
    fastClick.Invoke();
    if (Engine::ParticleSystem* effect = particles.Get()) effect->Play();
    // Runs after fastClick, so the animator shows the flags as the subscribers left them, for
    // example after SetLongSwitchedOff.
    UpdateAnim();
    PlaySfx("BanditStart");
}

void RollButton::OnUp() {
    isDown = false;
    UpdateAnim();
}

void RollButton::Update() {
    // With a delay of 0.5, a press at second 10.0 counts as long from the first frame after 10.5.
    // A tap is released within the same call and does not get here.
    if (isDown && !longSwitchedOn && Engine::Time::TimeSinceStart() - downTime > delayLongClick) longClick.Invoke();
}

void RollButton::Awake() {
    GameBehaviour::Awake();
    if (auto* tap = GetGameObject().GetComponent<Engine::Button>()) {
        // The listener holds a Ref and tests it, because the click event may still fire once this
        // component is gone.
        tap->OnClick().AddListener([self = Engine::Ref<RollButton>(this)] {
            if (RollButton* pressed = self.Get()) {
                pressed->OnDown();
                pressed->OnUp();
            }
        });
    }
}

void RollButton::OnEnable() { UpdateAnim(); }

void RollButton::UpdateAnim() {
    Engine::Animator* anim = animator.Get();
    if (anim == nullptr) return;
    anim->SetBool("IsDown", isDown || longSwitchedOn);
    anim->SetBool("LongPress", longSwitchedOn);
}

void RollButton::SetLongSwitchedOn() {
    longSwitchedOn = true;
    UpdateAnim();
    if (Engine::ParticleSystem* effect = particles.Get()) effect->Play();
}

void RollButton::SetLongSwitchedOff() {
    // Dropping the press as well keeps a finger that is still down from raising longClick again;
    // that takes a new press.
    isDown = false;
    longSwitchedOn = false;
    UpdateAnim();
}

void RollButton::OnCloned(const Engine::CloneMap& map) {
    // The copied references still point into the source object; mapping turns them to the clone's
    // own parts.
    animator = map.Map(animator);
    particles = map.Map(particles);
}

}  // namespace Varko::Bandit
