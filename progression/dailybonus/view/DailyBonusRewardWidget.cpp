#include "progression/dailybonus/view/DailyBonusRewardWidget.h"

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::DailyBonus::View {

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
    if (auto* pack = view.Get()) {
        auto shown = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
        for (const auto& reward : rewards) shown->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
        pack->SetPack(shown);
    }
}

}  // namespace Varko::DailyBonus::View
