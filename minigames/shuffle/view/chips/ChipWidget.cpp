/*
 * Holds a chip count and the round flag, and derives from the two whether the bet button can be
 * pressed. Each change to either ends in UpdateState, so the button follows at once, while the
 * counter only displays the number and may still be animating. Counter, button and animator may
 * each be absent without affecting the count.
 */
#include "minigames/shuffle/view/chips/ChipWidget.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "widgets/counters/TweenCounter.h"

namespace Varko::Shuffle::View {

ChipWidget::ChipWidget(const ChipWidget& other)
    : Framework::GameBehaviour(other),
      counter(other.counter),
      button(other.button),
      animator(other.animator),
      animatorHighlightNormalParameter(other.animatorHighlightNormalParameter),
      animatorTriggerBubble(other.animatorTriggerBubble),
      isRoundActive(other.isRoundActive),
      currentChipsCount(other.currentChipsCount) {}

void ChipWidget::OnCloned(const Engine::CloneMap& map) {
    counter = map.Map(counter);
    button = map.Map(button);
    animator = map.Map(animator);
}

bool ChipWidget::Pressable() const { return isRoundActive && currentChipsCount > 0; }

void ChipWidget::UpdateState() {
    if (auto* press = button.Get()) press->SetInteractable(Pressable());
}

void ChipWidget::Toggle(bool roundActive) {
    isRoundActive = roundActive;
    UpdateState();
}

void ChipWidget::SetCount(std::int32_t count) {
    currentChipsCount = count;
    if (auto* shown = counter.Get()) shown->SetValue(count);
    UpdateState();
}

void ChipWidget::ApplyDelta(std::int32_t delta, float durationInSec) {
    // The sum is not clamped: at zero or below the button is simply not pressable.
    currentChipsCount += delta;
    if (auto* shown = counter.Get()) shown->ApplyDelta(delta, durationInSec);
    UpdateState();
}

// Does nothing until SetBetCallback has supplied a callback, which a fresh copy needs as well.
void ChipWidget::DoBet() {
    if (doBet) doBet();
}

void ChipWidget::PlayBubbleFX() {
    if (auto* states = animator.Get()) states->SetTrigger(animatorTriggerBubble);
}

void ChipWidget::ToggleHighlight(bool highlighted) {
    if (auto* states = animator.Get()) states->SetBool(animatorHighlightNormalParameter, highlighted);
}

}  // namespace Varko::Shuffle::View
