/*
 * Splits the earned rewards over two rows and shows the super prize apart from them. UpdateRewards
 * rebuilds the filtered list, fills both rows from it and tells the listeners what there is to
 * show; PlayBaseRewardDisappearEffect later works on the views those rows hold.
 */
#include "minigames/shuffle/view/journal/ShuffleGameRewardResultWidget.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Shuffle::View {

using BrisenKovald::Server::ItemOrBonus;
using Framework::Inventory::ItemOrBonusPackView;

void ShuffleGameRewardResultWidget::OnCloned(const Engine::CloneMap& map) {
    earnedBaseRewardsRow1 = map.Map(earnedBaseRewardsRow1);
    earnedBaseRewardsRow2 = map.Map(earnedBaseRewardsRow2);
    wonSuperPrizeView = map.Map(wonSuperPrizeView);
}

void ShuffleGameRewardResultWidget::UpdateRewards(const std::vector<ItemOrBonus>& earnedRewards,
                                                  const std::optional<ItemOrBonus>& superPrizeOrNull) {
    baseRewards.clear();
    for (const ItemOrBonus& reward : earnedRewards) {
        // Credits are dropped before the split, so they neither take a place in a row nor count as
        // something to claim.
        if (reward.IsItem() && reward.ItemType() == BrisenKovald::Enums::ItemType::credits) continue;
        baseRewards.push_back(reward);
    }
    // With 6 to a row, 8 rewards split into 6 and 2; with 4, the split is 4 and the second row
    // gets an empty pack and is hidden.
    const std::size_t split = std::min(baseRewards.size(), maxBaseRewardInRow);
    if (ItemOrBonusPackView* row1 = earnedBaseRewardsRow1.Get()) {
        row1->SetPack(ItemOrBonusPackView::MakePack({baseRewards.begin(), baseRewards.begin() + static_cast<std::ptrdiff_t>(split)}));
    }
    if (ItemOrBonusPackView* row2 = earnedBaseRewardsRow2.Get()) {
        row2->SetPack(ItemOrBonusPackView::MakePack({baseRewards.begin() + static_cast<std::ptrdiff_t>(split), baseRewards.end()}));
        row2->GetGameObject().SetActive(baseRewards.size() > maxBaseRewardInRow);
    }
    hasRewardsToClaim.Invoke(!baseRewards.empty());
    hasWonSuperPrize.Invoke(superPrizeOrNull.has_value());
    // Without a prize the view keeps its former content, so hiding it is up to the
    // hasWonSuperPrize listeners.
    if (superPrizeOrNull) {
        if (auto* view = wonSuperPrizeView.Get()) view->SetItemOrBonus(std::make_shared<const ItemOrBonus>(*superPrizeOrNull));
    }
}

void ShuffleGameRewardResultWidget::PlayBaseRewardDisappearEffect() {
    for (const auto& row : {earnedBaseRewardsRow1, earnedBaseRewardsRow2}) {
        ItemOrBonusPackView* pack = row.Get();
        if (pack == nullptr) continue;
        for (auto* view : pack->ItemOrBonusViews()) {
            // Item views without an Animator of their own are passed over.
            if (auto* animator = view->GetGameObject().GetComponent<Engine::Animator>()) animator->Play(animationDisappear);
        }
    }
}

}  // namespace Varko::Shuffle::View
