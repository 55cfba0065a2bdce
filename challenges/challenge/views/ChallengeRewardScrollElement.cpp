/*
 * Passes one row's state on to its three widgets and keeps a copy of it for later queries.
 */
#include "challenges/challenge/views/ChallengeRewardScrollElement.h"

#include "challenges/challenge/views/ChallengeRewardLevelWidget.h"
#include "challenges/challenge/views/ChallengeRewardWidget.h"

namespace Varko::Challenge::View {

void ChallengeRewardScrollElement::OnCloned(const Engine::CloneMap& map) {
    regularReward = map.Map(regularReward);
    premiumReward = map.Map(premiumReward);
    levelWidget = map.Map(levelWidget);
}

bool ChallengeRewardScrollElement::Set(const ChallengeRewardScrollElementState& row) {
    // The state is stored first, so Model reports this row even when some widget references are
    // unset; those widgets are simply skipped.
    model = row;
    if (ChallengeRewardWidget* regular = regularReward.Get()) regular->UpdateState(row.regularRewardState);
    if (ChallengeRewardWidget* premium = premiumReward.Get()) premium->UpdateState(row.premiumRewardState);
    if (ChallengeRewardLevelWidget* level = levelWidget.Get()) level->UpdateState(row.index, row.currentLevelIndex);
    return true;
}

}  // namespace Varko::Challenge::View
