/*
 * Turns a stored number and two pending flags into label text, the animator's visibility bool and
 * a change effect. Setters mark the flags and Update consumes them; while the lock count is not
 * zero Update returns early, so several changes made under a lock collapse into one redraw with
 * the last value. The apply routines run beside this, on timed delays, and look at neither the
 * flags nor the lock.
 */
#include "minigames/collecting/view/RewardFactorView.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/animation/Animator.h"
#include "minigames/collecting/view/CollectEffects.h"
#include "minigames/varkowheel/view/WheelAnimators.h"

namespace Varko::Collecting::View {

namespace Animators = VarkoWheel::View::Animators;

// The lock count and the pending flags are left out, so a copy starts unlocked with nothing to
// redraw, even if its source was locked.
RewardFactorView::RewardFactorView(const RewardFactorView& other)
    : GameBehaviour(other),
      animator(other.animator),
      factorTextFormat(other.factorTextFormat),
      factorEffect(other.factorEffect),
      titleEffect(other.titleEffect),
      applyEffect(other.applyEffect),
      applyEffects(other.applyEffects),
      applyBubbleDelay(other.applyBubbleDelay),
      applyEffectDelay(other.applyEffectDelay),
      applyEffectDuration(other.applyEffectDuration),
      updateStateDuration(other.updateStateDuration),
      factorBubbleDelay(other.factorBubbleDelay),
      factor(other.factor) {}

void RewardFactorView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    factorTextFormat = map.Map(factorTextFormat);
    factorEffect = map.Map(factorEffect);
    titleEffect = map.Map(titleEffect);
    applyEffect = map.Map(applyEffect);
    for (auto& effect : applyEffects) effect = map.Map(effect);
}

void RewardFactorView::SetFactor(std::int32_t value) {
    factor = value;
    invalidState = true;
}

bool RewardFactorView::Visible() const { return Animators::GetBool(animator, "Visibility"); }
void RewardFactorView::SetVisible(bool value) { Animators::SetBool(animator, "Visibility", value); }

// A value stored by SetFactor but not yet drawn still earns an effect: SetFactor(3) followed by
// ChangeFactor(3) before the next redraw marks the flash, while ChangeFactor(3) after that redraw
// does nothing.
void RewardFactorView::ChangeFactor(std::int32_t value) {
    if (value != factor) {
        factor = value;
        invalidState = true;
        invalidFlashState = true;
    } else if (invalidState) {
        invalidFlashState = true;
    }
}

// Locks nest: after two Lock calls, one Unlock still leaves the badge held. The guard stops a
// surplus Unlock from taking the count below zero, which Update would also treat as locked.
void RewardFactorView::Unlock() {
    if (lockCounter > 0) --lockCounter;
}

void RewardFactorView::Update() {
    if (lockCounter != 0) return;
    if (invalidState) {
        invalidState = false;
        SetVisible(factor > 1);
        if (auto* label = factorTextFormat.Get()) label->SetFormatItem(Framework::TextFormatItem::FromRawText("factor", std::to_string(factor)));
    }
    if (invalidFlashState) {
        invalidFlashState = false;
        // The flag is cleared even if no effect starts, so a change down to 1 drops its effect
        // instead of saving it for later.
        if (factor > 1) StartRoutine(ChangeEffectRoutine());
    }
}

Engine::Routine RewardFactorView::ChangeEffectRoutine() {
    co_await Engine::WaitForSeconds(factorBubbleDelay);
    // The badge may have been hidden during the delay, so visibility is read again. This skips the
    // bubble only; the sound and particles still play.
    if (Visible()) Animators::Fire(animator, "Bubble");
    PlayFactorEffect();
}

void RewardFactorView::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int) {
    if (stateInfo.IsName("Bubble")) isBubbleAnimationPlaying = false;
}

void RewardFactorView::PlayFactorEffect() {
    CollectEffects::Sound("CollectFactorChange");
    CollectEffects::Play(factorEffect);
}

void RewardFactorView::PlayTitleEffect() {
    CollectEffects::Sound("CollectFactorLight");
    CollectEffects::Play(titleEffect);
}

void RewardFactorView::StartBubble() {
    if (!Visible() || !Animators::Fire(animator, "Bubble")) return;
    isBubbleAnimationPlaying = true;
}

// Ends at once only if the badge is locked and neither flag is set. An unlocked badge waits even
// with both flags clear, as Update may just have cleared them and started the delayed effect.
Engine::Routine RewardFactorView::WaitToUpdateState() {
    if (lockCounter == 0 || invalidState || invalidFlashState) co_await Engine::WaitForSeconds(updateStateDuration);
}

Engine::Routine RewardFactorView::ApplyFactorRoutine() {
    co_await Engine::WaitForSeconds(applyBubbleDelay);
    PlayFactorEffect();
    PlayTitleEffect();
    StartBubble();
    co_await Engine::WaitForSeconds(applyEffectDelay);
    CollectEffects::Play(applyEffect);
    co_await Engine::WaitForSeconds(applyEffectDuration);
}

Engine::Routine RewardFactorView::ApplyFactorRoutine(Target target) {
    PlayFactorEffect();
    PlayTitleEffect();
    StartBubble();
    co_await Engine::WaitForSeconds(applyEffectDelay);
    const auto index = static_cast<std::int32_t>(target);
    // None (-1), an index past the list and an empty entry all fall back to the shared effect:
    // with two entries, Target1 takes the second one and Target2 gets `applyEffect`.
    const bool known = index >= 0 && static_cast<std::size_t>(index) < applyEffects.size() &&
                       applyEffects[static_cast<std::size_t>(index)].Get() != nullptr;
    CollectEffects::Play(known ? applyEffects[static_cast<std::size_t>(index)] : applyEffect);
    co_await Engine::WaitForSeconds(applyEffectDuration);
}

}  // namespace Varko::Collecting::View
