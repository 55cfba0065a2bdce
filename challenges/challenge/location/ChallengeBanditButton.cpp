/*
 * Rereads the last navigated challenge on each enable, hides the button if nothing can be opened
 * there, and navigates with that id.
 */
#include "challenges/challenge/location/ChallengeBanditButton.h"

#include "challenges/challenge/views/ChallengeModules.h"
#include "core/features/IChallenges.h"
#include "engine/scene/GameObject.h"

namespace Varko::Challenge {

void ChallengeBanditButton::Awake() {
    NavigationButtonBase::Awake();
    challenges = View::ChallengeModules::Installed().challenges;
}

void ChallengeBanditButton::OnEnable() {
    if (challenges == nullptr) return;
    challengeId = challenges->LastNavigatedTo();
    Features::ChallengeInfo info;
    const bool known = challenges->ChallengeInfo(challengeId, info);
    // An inactive challenge that is not flagged Disabled keeps its button. This branch only hides;
    // showing again is up to other code.
    if (!known || (!info.Active && info.Disabled)) GetGameObject().SetActive(false);
}

Engine::Routine ChallengeBanditButton::NavigateRoutine() {
    if (challenges == nullptr) return Nothing();
    return WaitForNavigation(challenges->NavigateToBandit(challengeId));
}

}  // namespace Varko::Challenge
