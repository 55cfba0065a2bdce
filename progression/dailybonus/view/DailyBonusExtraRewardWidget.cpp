/*
 * Drives the extra-reward track: its fill goes out through `updateProgress`, and its chests open
 * through animator flags. `Init` sets the scale, the labels and the starting state, and has to
 * come before `Promote`, which animates from the stored progress to a new one. Both end in
 * `OpenReached`, so a chest's state is decided in one place. Chest, label and tooltip arrays are
 * matched to the rewards by index.
 */
#include "progression/dailybonus/view/DailyBonusExtraRewardWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::DailyBonus::View {

namespace {

/// Each array holds one entry per extra reward, or the error is logged.
template <typename T>
bool Matches(const std::vector<T>& entries, std::size_t expected, const char* what) {
    if (entries.size() == expected) return true;
    Engine::Log::ErrorF("[DailyBonusExtraRewardWidget][Init] Unexpected {0}. Actual: {1}. Expected: {2}", what, entries.size(),
                        expected);
    return false;
}

}  // namespace

// Leaves out the progress, the rewards and `updateProgress`, which take their defaults: progress 0
// and a maximum of 1.
DailyBonusExtraRewardWidget::DailyBonusExtraRewardWidget(const DailyBonusExtraRewardWidget& other)
    : Component(other),
      promoteDurationInSec(other.promoteDurationInSec),
      chestWidgetAnimators(other.chestWidgetAnimators),
      tooltipLabels(other.tooltipLabels),
      tooltipRewards(other.tooltipRewards),
      chestTooltipDayNumPlaceholder(other.chestTooltipDayNumPlaceholder),
      chestWidgetAnimatorOpenedParameter(other.chestWidgetAnimatorOpenedParameter),
      progressLabelsNormal(other.progressLabelsNormal),
      progressLabelsClaimed(other.progressLabelsClaimed),
      dayIdxTooltipDayNumPlaceholder(other.dayIdxTooltipDayNumPlaceholder) {}

void DailyBonusExtraRewardWidget::OnCloned(const Engine::CloneMap& map) {
    for (auto& ref : chestWidgetAnimators) ref = map.Map(ref);
    for (auto* list : {&tooltipLabels, &progressLabelsNormal, &progressLabelsClaimed}) {
        for (auto& ref : *list) ref = map.Map(ref);
    }
    for (auto& ref : tooltipRewards) ref = map.Map(ref);
}

void DailyBonusExtraRewardWidget::Init(std::int32_t progress, const std::vector<DailyBonusExtraReward>& extraRewards) {
    currentProgress = progress;
    rewards = extraRewards;
    // Takes the last reward as the longest one, so the rewards must come in rising order. With
    // chests at 3, 7 and 14 and a progress of 7, the fill is 7 / 14 = 0.5.
    maxProgress = rewards.empty() ? 1 : rewards.back().ProgressToGet();
    // A track whose last chest needs no days shows no fill rather than an infinite one.
    updateProgress.Invoke(maxProgress != 0 ? static_cast<float>(currentProgress) / static_cast<float>(maxProgress) : 0.0F);
    const std::size_t n = rewards.size();
    // Checked before the loop because it indexes all five arrays with the same `i`. The checks
    // stop at the first mismatch, so one error is logged per call.
    if (!Matches(chestWidgetAnimators, n, "animators count") || !Matches(progressLabelsNormal, n, "normal labels count") ||
        !Matches(progressLabelsClaimed, n, "claimed labels count") || !Matches(tooltipLabels, n, "tooltipLabels count") ||
        !Matches(tooltipRewards, n, "tooltipRewards count")) {
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t days = rewards[i].ProgressToGet();
        for (auto* labels : {&progressLabelsNormal, &progressLabelsClaimed}) {
            if (auto* label = (*labels)[i].Get()) {
                label->SetFormatItem(Framework::TextFormatItem::FromNumber(dayIdxTooltipDayNumPlaceholder, days, 0));
            }
        }
        if (auto* label = tooltipLabels[i].Get()) {
            label->SetFormatItem(Framework::TextFormatItem::FromNumber(chestTooltipDayNumPlaceholder, days, 0));
        }
        if (auto* pack = tooltipRewards[i].Get()) pack->SetPack(Framework::Inventory::ItemOrBonusPackView::MakePack(rewards[i].Rewards()));
    }
    OpenReached(currentProgress);
}

void DailyBonusExtraRewardWidget::Promote(std::int32_t progress) {
    // Both ends are worked out before `currentProgress` is overwritten, or the run would start at
    // its own target. From 7 to 14 with a maximum of 14, the fill goes from 0.5 to 1.
    const float from = maxProgress != 0 ? static_cast<float>(currentProgress) / static_cast<float>(maxProgress) : 0.0F;
    const float to = maxProgress != 0 ? static_cast<float>(progress) / static_cast<float>(maxProgress) : 0.0F;
    // Stored at once, not when the animation ends, so `CurrentProgress()` already gives the target
    // during the run and a further `Promote` starts from it.
    currentProgress = progress;
    // The tween can outlast the widget, so the callbacks hold a reference and do nothing once it
    // is gone.
    Engine::Ref<DailyBonusExtraRewardWidget> self(this);
    auto sequence = Engine::Tween::CreateSequence();
    sequence->Append(Engine::TweenManager::Default().Float(from, to, promoteDurationInSec, [self](float value) {
        if (auto* widget = self.Get()) widget->updateProgress.Invoke(value);
    }));
    // Appended after the fill, so the chests open when the fill has arrived and not when it
    // starts.
    sequence->AppendCallback([self, progress] {
        if (auto* widget = self.Get()) widget->OpenReached(progress);
    });
}

void DailyBonusExtraRewardWidget::OpenReached(std::int32_t progress) {
    // Bounded by both sizes, since `Promote` can still get here after `Init` stopped at a count
    // mismatch.
    for (std::size_t i = 0; i < chestWidgetAnimators.size() && i < rewards.size(); ++i) {
        if (auto* chest = chestWidgetAnimators[i].Get()) {
            // Writes the flag both ways: at progress 7, chests at 3 and 7 are opened and one at 14
            // is closed, so a later `Init` with less progress closes chests again.
            chest->SetBool(chestWidgetAnimatorOpenedParameter, progress >= rewards[i].ProgressToGet());
        }
    }
}

}  // namespace Varko::DailyBonus::View
