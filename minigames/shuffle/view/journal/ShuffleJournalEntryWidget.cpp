/*
 * Fills one journal row from a finished round. Set stores the entry, puts its rewards on the side
 * that won and shows the empty marker on a side that did not; PlayAppear is a separate step, so a
 * row can be filled without animating.
 */
#include "minigames/shuffle/view/journal/ShuffleJournalEntryWidget.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "minigames/shuffle/view/journal/ShuffleItemUnitCoinsView.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Shuffle::View::Journal {

using Framework::Inventory::ItemOrBonusPackView;

namespace {
// A hidden side gets an empty pack, so a reused widget does not keep the rewards of an earlier
// round.
void Fill(const Engine::Ref<ItemOrBonusPackView>& side, const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards, bool shown) {
    ItemOrBonusPackView* pack = side.Get();
    if (pack == nullptr) return;
    pack->GetGameObject().SetActive(shown);
    pack->SetPack(ItemOrBonusPackView::MakePack(shown ? rewards : std::vector<BrisenKovald::Server::ItemOrBonus>{}));
}

void Mark(const Engine::Ref<Engine::GameObject>& marker, bool shown) {
    if (Engine::GameObject* object = marker.Get()) object->SetActive(shown);
}
}  // namespace

void ShuffleJournalEntryWidget::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    ownReward = map.Map(ownReward);
    enemyReward = map.Map(enemyReward);
    ownEmptyReward = map.Map(ownEmptyReward);
    enemyEmptyReward = map.Map(enemyEmptyReward);
}

void ShuffleJournalEntryWidget::Set(const JournalEntry& shown) {
    entry = shown;
    // A draw is neither won nor lost, whatever the win flag says: both packs are emptied and both
    // empty markers show.
    const bool won = !shown.draw && shown.win;
    const bool lost = !shown.draw && !shown.win;
    Fill(ownReward, shown.rewardList, won);
    Fill(enemyReward, shown.rewardList, lost);
    if (lost) {
        // The opponent's coins are drawn as a pile sized by the round's coins share.
        if (ItemOrBonusPackView* pack = enemyReward.Get()) {
            // Rebuilt now, so that the views the share goes to are this entry's rewards.
            pack->UpdateState();
            // The share goes to every coin view found under the rewards; a reward without one is
            // left as it is.
            for (auto* view : pack->ItemOrBonusViews()) {
                for (auto* coins : view->GetGameObject().GetComponentsInChildren<ShuffleItemUnitCoinsView>(true)) {
                    coins->SetPercentageCount(shown.coinsRewardPercentage);
                }
            }
        }
    }
    Mark(ownEmptyReward, !won);
    Mark(enemyEmptyReward, !lost);
}

void ShuffleJournalEntryWidget::PlayAppear() {
    if (auto* states = animator.Get()) states->Play(appearAnimation);
}

}  // namespace Varko::Shuffle::View::Journal
