/*
 * Turns a row's zero-based index and the current level's index into the row's label and its
 * animator flags.
 */
#include "challenges/challenge/views/ChallengeRewardLevelWidget.h"

#include <string>

#include "engine/animation/Animator.h"

namespace Varko::Challenge::View {

void ChallengeRewardLevelWidget::OnCloned(const Engine::CloneMap& map) { animator = map.Map(animator); }

void ChallengeRewardLevelWidget::UpdateState(std::int32_t itemIndex, std::int32_t itemCurrentLevelIndex) {
    // Row 0 is labelled "1".
    updateLevel.Raise(Framework::TextFormatItem::FromRawText("text", std::to_string(itemIndex + 1)));
    if (Engine::Animator* look = animator.Get()) {
        // When the current level index equals the number of rows, no row matches and none is
        // marked as current.
        look->SetBool(animatorIsCurrentParameter, itemIndex == itemCurrentLevelIndex);
        look->SetBool(animatorIsUnlockedParameter, itemIndex >= itemCurrentLevelIndex);
    }
}

}  // namespace Varko::Challenge::View
