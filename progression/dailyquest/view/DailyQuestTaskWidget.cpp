/*
 * Fills one row from a task state and passes its claim click on. Set uses up the state's one-shot
 * flags while painting, so it changes the state it shows, and a second Set with that state paints
 * without them. A claim click disables the button until the next Set.
 */
#include "progression/dailyquest/view/DailyQuestTaskWidget.h"

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "assets/text/TextFormatEntity.h"
#include "progression/dailyquest/view/DailyQuestProgressBar.h"
#include "progression/dailyquest/view/DailyQuestTaskLook.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::DailyQuest::View {

// The style name, index and model are left at their defaults, so a copy looks up its own icon and
// description when it is first set. The part references still point at the template's parts until
// OnCloned maps them.
DailyQuestTaskWidget::DailyQuestTaskWidget(const DailyQuestTaskWidget& other)
    : Component(other),
      progressBar(other.progressBar),
      taskDescLabel(other.taskDescLabel),
      taskIndexLabel(other.taskIndexLabel),
      taskIndexLabelIndexPlaceholder(other.taskIndexLabelIndexPlaceholder),
      icon(other.icon),
      rewards(other.rewards),
      claimButton(other.claimButton),
      animator(other.animator),
      lockedParameter(other.lockedParameter),
      collectedParameter(other.collectedParameter),
      completedParameter(other.completedParameter),
      justCollectedParameter(other.justCollectedParameter),
      collectingParameter(other.collectingParameter),
      styles(other.styles),
      claimBinding(other.claimBinding) {}

void DailyQuestTaskWidget::OnCloned(const Engine::CloneMap& map) {
    progressBar = map.Map(progressBar);
    taskDescLabel = map.Map(taskDescLabel);
    taskIndexLabel = map.Map(taskIndexLabel);
    icon = map.Map(icon);
    rewards = map.Map(rewards);
    claimButton = map.Map(claimButton);
    animator = map.Map(animator);
}

bool DailyQuestTaskWidget::Set(const DailyQuestTaskStatePtr& state) {
    if (!state) return false;
    index = state->index;
    DailyQuestTaskLook::Bar(progressBar.Get(), *state);
    if (auto* button = claimButton.Get()) button->SetInteractable(true);
    // Cleared only after Bar has read it; cleared earlier, the bar would never run up from 0.
    state->SetAnimateProgressBar(false);
    if (auto* animation = animator.Get()) {
        animation->SetBool(lockedParameter, state->locked);
        animation->SetBool(collectedParameter, state->collected);
        animation->SetBool(completedParameter, state->completed);
        animation->SetBool(justCollectedParameter, state->JustCollected());
        animation->SetBool(collectingParameter, state->Collecting());
    }
    // The one-shot flags play once, even when the same state is shown again.
    state->ResetCollectionFlags();
    updateProgress.Invoke(DailyQuestProgressBar::Ratio(state->currentActionsCount, state->totalActionsCount));
    if (auto* pack = rewards.Get()) pack->SetPack(DailyQuestTaskLook::Pack(state->rewards));
    DailyQuestTaskLook::IndexLabel(taskIndexLabel.Get(), taskIndexLabelIndexPlaceholder, state->index);
    // A missing style is logged but does not fail the call: the other parts are already painted,
    // and the row keeps its former icon and text.
    if (!DailyQuestTaskLook::Style(styles.get(), *state, currentStyle, icon.Get(), taskDescLabel.Get())) {
        Engine::Log::Error("[DailyQuestTaskWidget][Set] Style not found " + state->style);
    }
    // Assigned last, so a subscriber of `updateProgress` that asks for Model() still gets the
    // former state.
    model = state;
    return true;
}

void DailyQuestTaskWidget::OnClaimReward() {
    // Disabled before the handlers run, so a handler that calls Set leaves the button enabled
    // again.
    if (auto* button = claimButton.Get()) button->SetInteractable(false);
    claimEvent.Invoke(*this);
    if (claimBinding) claimBinding(*this);
}

}  // namespace Varko::DailyQuest::View
