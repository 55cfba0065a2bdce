/*
 * Shows a single reward and forwards the claim to the challenge module. Init must come before the
 * button is used, since it supplies the module, the challenge and the reward line.
 */
#include "challenges/challenge/views/ChallengeClaimRewardScreen.h"

#include <memory>

#include "core/features/IChallenges.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Challenge::View {

void ChallengeClaimRewardScreen::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    itemOrBonusView = map.Map(itemOrBonusView);
}

void ChallengeClaimRewardScreen::Init(Features::IChallenges& module, Features::ChallengeId id,
                                      const BrisenKovald::Server::ItemOrBonus& reward, bool premium) {
    challenges = &module;
    challengeId = id;
    isPremium = premium;
    if (Framework::Inventory::ItemOrBonusView* view = itemOrBonusView.Get()) {
        // The view gets its own shared copy, so the caller's `reward` need not outlive this call.
        view->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
        view->UpdateState();
    }
}

void ChallengeClaimRewardScreen::ClaimReward() {
    // The claim names the challenge and the line, not the reward on display. Before Init the press
    // does nothing.
    if (challenges != nullptr) challenges->ClaimReward(challengeId, isPremium);
}

}  // namespace Varko::Challenge::View
