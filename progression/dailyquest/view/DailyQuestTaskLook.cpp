/*
 * Turns a task state into calls on whichever parts the caller has, so a task row and a
 * notification are painted alike. It holds no state of its own; the style painted last is
 * remembered by the caller in `currentStyle`.
 */
#include "progression/dailyquest/view/DailyQuestTaskLook.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/ui/Image.h"
#include "progression/dailyquest/DailyQuestTaskState.h"
#include "progression/dailyquest/view/DailyQuestProgressBar.h"
#include "progression/dailyquest/view/DailyQuestTaskStyles.h"

namespace Varko::DailyQuest::View {

Framework::Inventory::ItemOrBonusPack DailyQuestTaskLook::Pack(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards) {
    return Framework::Inventory::ItemOrBonusPackView::MakePack(rewards);
}

void DailyQuestTaskLook::Bar(DailyQuestProgressBar* bar, const DailyQuestTaskState& state) {
    if (bar == nullptr) return;
    bar->SetMaxCounterNumber(state.totalActionsCount);
    const float ratio = DailyQuestProgressBar::Ratio(state.currentActionsCount, state.totalActionsCount);
    const bool jump = !state.AnimateProgressBar() || state.currentActionsCount == state.totalActionsCount || state.completed;
    // The order matters: SetValue moves the target too, so the run has to be started after it.
    // With 3 of 10 actions and animation on, the bar is put at 0 and runs to 0.3; with 10 of 10 it
    // stands at 1 at once.
    bar->SetValue(jump ? ratio : 0.0F);
    bar->SetTargetValue(ratio);
}

void DailyQuestTaskLook::IndexLabel(Framework::TextFormatEntity* label, const std::string& placeholder, std::int32_t index) {
    if (label == nullptr) return;
    // Widened before adding, so an index of 2147483647 gives 2147483648 and does not overflow 32
    // bits.
    label->SetFormatItem(Framework::TextFormatItem::FromNumber(placeholder, static_cast<std::int64_t>(index) + 1, 0));
}

bool DailyQuestTaskLook::Style(const DailyQuestTaskStyles* styles, const DailyQuestTaskState& state, std::string& currentStyle,
                               Engine::Image* icon, Framework::TextFormatEntity* description) {
    if (state.style == currentStyle) return true;
    const DailyQuestTaskStyle* desc = styles != nullptr ? styles->GetDesc(state.style, state.target) : nullptr;
    if (desc == nullptr) return false;
    // Remembered only after a hit, so a failed lookup is tried again on the next call.
    currentStyle = state.style;
    if (icon != nullptr) icon->SetSprite(desc->icon);
    if (description != nullptr) description->SetFormatItem(Framework::TextFormatItem::FromTextId("text", desc->textDescId));
    return true;
}

}  // namespace Varko::DailyQuest::View
