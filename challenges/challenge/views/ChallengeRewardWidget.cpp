/*
 * Shows one reward of a track row and turns a tap on it into the matching event. UpdateState
 * stores the line, claimability and index, which OnClick later reads to choose what to raise. A
 * copied widget gets its part references redirected in OnCloned.
 */
#include "challenges/challenge/views/ChallengeRewardWidget.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Challenge::View {

// The copied references still name the source widget's parts until OnCloned maps them.
ChallengeRewardWidget::ChallengeRewardWidget(const ChallengeRewardWidget& other)
    : GameBehaviour(other),
      onLockedRewardClick(other.onLockedRewardClick),
      onClaimRegularRewardClick(other.onClaimRegularRewardClick),
      onClaimPremiumRewardClick(other.onClaimPremiumRewardClick),
      animator(other.animator),
      animatorPrizeLockedParameter(other.animatorPrizeLockedParameter),
      animatorPrizeClaimedParameter(other.animatorPrizeClaimedParameter),
      itemOrBonusView(other.itemOrBonusView),
      isPremium(other.isPremium),
      canBeClaimed(other.canBeClaimed),
      index(other.index) {}

void ChallengeRewardWidget::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    itemOrBonusView = map.Map(itemOrBonusView);
}

void ChallengeRewardWidget::UpdateState(const ChallengeRewardState& state) {
    isPremium = state.IsPremium();
    canBeClaimed = state.CanBeClaimed();
    index = state.Index();
    // Either part may be unset, and then only its half of the refresh is skipped.
    if (Engine::Animator* look = animator.Get()) {
        look->SetBool(animatorPrizeLockedParameter, state.IsLocked());
        look->SetBool(animatorPrizeClaimedParameter, state.IsClaimed());
    }
    if (Framework::Inventory::ItemOrBonusView* view = itemOrBonusView.Get()) {
        // The view gets its own shared copy of the reward, so it does not depend on how long
        // `state` lives.
        view->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(state.Reward()));
        view->UpdateState();
    }
}

void ChallengeRewardWidget::OnClick() {
    if (!canBeClaimed) {
        onLockedRewardClick.Raise();
    } else if (isPremium) {
        onClaimPremiumRewardClick.Raise(index);
    } else {
        onClaimRegularRewardClick.Raise(index);
    }
}

}  // namespace Varko::Challenge::View
