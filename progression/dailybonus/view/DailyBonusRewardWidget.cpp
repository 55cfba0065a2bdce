/*
 * Drives one day card: UpdateState sets the card's two animator bools and its reward pack, and the
 * end of the claimed clip comes back by name as an animation event that raises EvBecomeClaimed.
 */
#include "progression/dailybonus/view/DailyBonusRewardWidget.h"

#include "engine/animation/AnimationEvents.h"

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::DailyBonus::View {

DailyBonusRewardWidget::DailyBonusRewardWidget() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<DailyBonusRewardWidget>("OnClaimedAnimationComplete",
                                                                  &DailyBonusRewardWidget::OnClaimedAnimationComplete);
        return true;
    }();
    (void)registered;
}

// The copy constructor leaves the references on the source's objects; mapping them here moves the
// copy onto its own animator, pack view and check mark.
void DailyBonusRewardWidget::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    view = map.Map(view);
    checkBox = map.Map(checkBox);
}

void DailyBonusRewardWidget::UpdateState(const RewardList& rewards, bool claimed, bool current) {
    if (auto* card = animator.Get()) {
        card->SetBool(animatorClaimedParameter, claimed);
        card->SetBool(animatorCurrentParameter, current);
    }
    if (auto* pack = view.Get()) pack->SetPack(Framework::Inventory::ItemOrBonusPackView::MakePack(rewards));
}

}  // namespace Varko::DailyBonus::View
