/*
 * Turns a chip stock and its capacity into counter values, a fill share for the listeners and the
 * extra pile, and an animation state. UpdateCount and ToggleActive push the values at once through
 * UpdateView, while Update compares the share painted by the running counter with the last one
 * drawn and redraws on a difference. Nothing is drawn while the widget is disabled, and OnEnable
 * catches up only once Start has run.
 */
#include "minigames/shuffle/view/chips/ShuffleChipStockpileWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "minigames/shuffle/view/chips/ShuffleExtraChipsPile.h"
#include "widgets/counters/TweenCounter.h"

namespace Varko::Shuffle::View {

// Copies the settings and the stock but not the run state: the copy counts as neither started nor
// enabled and has no animation noted, so its own Start and OnEnable bring it up.
ShuffleChipStockpileWidget::ShuffleChipStockpileWidget(const ShuffleChipStockpileWidget& other)
    : Framework::GameBehaviour(other),
      topChip(other.topChip),
      updateProgressNormal(other.updateProgressNormal),
      extraChipsPile(other.extraChipsPile),
      fillEffectDurationInSec(other.fillEffectDurationInSec),
      highlightExtraChips(other.highlightExtraChips),
      progressVisualCoef(other.progressVisualCoef),
      showNormalChips(other.showNormalChips),
      showExtraChips(other.showExtraChips),
      counter(other.counter),
      counterTotal(other.counterTotal),
      animator(other.animator),
      idleAnimation(other.idleAnimation),
      needFillUpAnimation(other.needFillUpAnimation),
      disabledAnimation(other.disabledAnimation),
      count(other.count),
      maxCount(other.maxCount),
      canHighlightExtraChips(other.canHighlightExtraChips),
      active(other.active) {}

void ShuffleChipStockpileWidget::OnCloned(const Engine::CloneMap& map) {
    topChip = map.Map(topChip);
    extraChipsPile = map.Map(extraChipsPile);
    counter = map.Map(counter);
    counterTotal = map.Map(counterTotal);
    animator = map.Map(animator);
}

float ShuffleChipStockpileWidget::Progress() const {
    if (maxCount <= 0) return 0;
    return std::clamp(static_cast<float>(count) / static_cast<float>(maxCount), 0.0F, 1.0F);
}

float ShuffleChipStockpileWidget::VisualProgress() const {
    if (maxCount <= 0) return 0;
    const Util::Components::TweenCounter* shown = counter.Get();
    const auto painted = static_cast<float>(shown != nullptr ? shown->PaintedVal() : count);
    // With the default coefficient 0.9, a counter painting 10 of 20 gives 0.45, and a full one
    // gives 0.9.
    return std::clamp(progressVisualCoef * painted / static_cast<float>(maxCount), 0.0F, 1.0F);
}

void ShuffleChipStockpileWidget::UpdateCount(std::int32_t newCount, std::int32_t newMaxCount) {
    count = newCount;
    maxCount = newMaxCount;
    UpdateView();
}

void ShuffleChipStockpileWidget::ToggleActive(bool isActive) {
    active = isActive;
    UpdateView();
}

void ShuffleChipStockpileWidget::RaiseProgress(float progress) {
    updateProgressNormal.Invoke(progress);
    if (ShuffleExtraChipsPile* pile = extraChipsPile.Get()) pile->UpdateProgress(progress);
}

void ShuffleChipStockpileWidget::UpdateView() {
    if (auto* shown = counter.Get()) shown->SetValue(count);
    if (auto* total = counterTotal.Get()) total->SetValue(maxCount);
    RaiseProgress(Progress());
    Draw(Progress());
}

void ShuffleChipStockpileWidget::ApplyDelta(std::int32_t delta, bool skipAnimation, float overridenDuration) {
    if (skipAnimation) {
        count += delta;
        UpdateView();
        return;
    }
    // Without an override the time grows with the size of the change: -5 at 0.2 s per chip takes 1
    // s. This branch leaves count alone; only the counter moves, and Update redraws the pile from
    // it.
    const float duration = overridenDuration > 0 ? overridenDuration : fillEffectDurationInSec * static_cast<float>(std::abs(delta));
    if (auto* shown = counter.Get()) shown->ApplyDelta(delta, duration);
}

void ShuffleChipStockpileWidget::Draw(float progress) {
    if (!enabledNow) return;
    currentProgress = progress;
    RaiseProgress(progress);
    showNormalChips.Invoke(progress > 0);
    highlighted = canHighlightExtraChips && maxCount > 0 && progress < highlightExtraChips;
    showExtraChips.Invoke(highlighted);
    // The disabled state wins over the call to fill up, whatever the stock is.
    const std::string& wanted = !active ? disabledAnimation : highlighted ? needFillUpAnimation : idleAnimation;
    // A moving counter brings a draw per changed frame, so the animator is asked only when the
    // state differs.
    if (wanted == currentAnimation) return;
    currentAnimation = wanted;
    if (auto* states = animator.Get()) states->Play(wanted);
}

void ShuffleChipStockpileWidget::Start() {
    started = true;
    // Forgets a state noted by a draw before Start, so that UpdateView plays it again.
    currentAnimation.clear();
    UpdateView();
}

void ShuffleChipStockpileWidget::OnEnable() {
    enabledNow = true;
    if (started) UpdateView();
}

void ShuffleChipStockpileWidget::Update() {
    const float visual = VisualProgress();
    if (std::fabs(currentProgress - visual) > std::numeric_limits<float>::epsilon()) Draw(visual);
}

}  // namespace Varko::Shuffle::View
