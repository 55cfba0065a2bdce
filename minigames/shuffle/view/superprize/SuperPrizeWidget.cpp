/*
 * Places a chest by the sign of the advantage and keeps one counter view, cloned from the samples
 * in rewards, that matches the prize's item type. Reset and Start place everything at once, while
 * PromoteReward builds a sequence: mark the chest as moving, move it, then swap and promote the
 * counter. currentPromoteSeq holds the running sequence, and a new promotion or OnDisable kills
 * it.
 */
#include "minigames/shuffle/view/superprize/SuperPrizeWidget.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "minigames/shuffle/view/superprize/ItemOrBonusCounterView.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::Shuffle::View {

using BrisenKovald::Server::ItemOrBonus;
using Engine::GameObject;

void SuperPrizeChestWidget::Awake() { animator = Engine::Ref<Engine::Animator>(GetGameObject().GetComponent<Engine::Animator>()); }

void SuperPrizeChestWidget::SetMoving(bool value) {
    moving = value;
    if (auto* states = animator.Get()) states->SetBool("moving", value);
}

// view and currentPromoteSeq are left out, so a copy can neither destroy the source's counter nor
// kill its sequence. The copy's Start creates a counter of its own.
SuperPrizeWidget::SuperPrizeWidget(const SuperPrizeWidget& other)
    : Framework::GameBehaviour(other),
      rewards(other.rewards),
      slot(other.slot),
      movementDurationInSec(other.movementDurationInSec),
      chest(other.chest),
      zeroPoint(other.zeroPoint),
      ownPoint(other.ownPoint),
      enemyPoint(other.enemyPoint),
      currentAdvantage(other.currentAdvantage),
      packedSuperPrize(other.packedSuperPrize) {}

void SuperPrizeWidget::OnCloned(const Engine::CloneMap& map) {
    for (auto& reward : rewards) reward = map.Map(reward);
    slot = map.Map(slot);
    chest = map.Map(chest);
    zeroPoint = map.Map(zeroPoint);
    ownPoint = map.Map(ownPoint);
    enemyPoint = map.Map(enemyPoint);
}

GameObject* SuperPrizeWidget::PlaceFor(std::int32_t advantage) const {
    // Only the sign counts: -3 gives enemyPoint, 0 gives zeroPoint, and 1 or 2 gives ownPoint. The
    // result is null when that point is not set, and callers check for it.
    return advantage == 0 ? zeroPoint.Get() : advantage < 0 ? enemyPoint.Get() : ownPoint.Get();
}

void SuperPrizeWidget::Start() { PlaceAtOnce(); }

void SuperPrizeWidget::OnDisable() {
    if (currentPromoteSeq) currentPromoteSeq->Kill();
    // Moving() tests this pointer, so killing the sequence alone would leave the widget reported
    // as moving.
    currentPromoteSeq.reset();
}

void SuperPrizeWidget::Reset(std::int32_t advantage, std::int32_t packed) {
    currentAdvantage = advantage;
    packedSuperPrize = packed;
    PlaceAtOnce();
}

void SuperPrizeWidget::PlaceAtOnce() {
    // A packed value of 0 means there is no prize: the counter goes and the chest stays where it
    // is.
    if (packedSuperPrize == 0) {
        if (ItemOrBonusCounterView* shown = view.Get()) Engine::Object::Destroy(&shown->GetGameObject());
        view = {};
        return;
    }
    GameObject* place = PlaceFor(currentAdvantage);
    if (SuperPrizeChestWidget* box = chest.Get(); box != nullptr && place != nullptr) {
        FX::FlyRules::PlaceAt(box->GetGameObject(), Framework::Inventory::TransformSpace::WorldPosition(*place));
    }
    // Runs before SetValue because it may replace the view that is to receive the count.
    ValidateView(packedSuperPrize);
    if (ItemOrBonusCounterView* shown = view.Get()) shown->SetValue(ItemOrBonus::Unpack(packedSuperPrize).ItemCount());
}

void SuperPrizeWidget::ValidateView(std::int32_t packedReward) {
    const ItemOrBonus reward = ItemOrBonus::Unpack(packedReward);
    const std::int32_t type = reward.ItemPackedType();
    // A view of the right type is kept, so a change of count alone does not rebuild it.
    if (ItemOrBonusCounterView* shown = view.Get(); shown != nullptr && shown->packedType == type) return;
    if (ItemOrBonusCounterView* shown = view.Get()) Engine::Object::Destroy(&shown->GetGameObject());
    // Cleared before the search: when no sample has this type the widget is left without a view,
    // which is why callers test it for null.
    view = {};
    for (const auto& ref : rewards) {
        const ItemOrBonusCounterView* sample = ref.Get();
        if (sample == nullptr || sample->packedType != type) continue;
        GameObject* copy = Engine::Object::Instantiate(sample->GetGameObject(), slot.Get());
        // Lets a sample that is itself kept inactive in the scene serve as a template.
        copy->SetActive(true);
        view = Engine::Ref<ItemOrBonusCounterView>(copy->GetComponent<ItemOrBonusCounterView>());
        return;
    }
}

void SuperPrizeWidget::PromoteReward(std::int32_t advantage, std::int32_t packedReward) {
    // The advantage alone decides: with the same advantage a different packedReward is not stored
    // either. Going from 1 to 2 does pass, and promotes the prize although the chest's place is
    // the same.
    if (advantage == currentAdvantage) return;
    currentAdvantage = advantage;
    packedSuperPrize = packedReward;
    if (currentPromoteSeq) currentPromoteSeq->Kill();
    // The callbacks run later, when the widget may already be destroyed, so they hold a reference
    // and check it rather than capture this.
    const Engine::Ref<SuperPrizeWidget> self(this);
    SuperPrizeChestWidget* box = chest.Get();
    GameObject* place = PlaceFor(advantage);
    auto sequence = Engine::Tween::CreateSequence();
    sequence->AppendCallback([self] {
        if (SuperPrizeWidget* widget = self.Get(); widget != nullptr && widget->chest.Get() != nullptr) widget->chest.Get()->SetMoving(true);
    });
    if (box != nullptr && place != nullptr) {
        const Engine::Ref<GameObject> moved(&box->GetGameObject());
        // The movement starts from the chest's present position, so a promotion that interrupts
        // another goes on from where the chest was stopped.
        sequence->Append(Engine::Tween::Move([moved] { return moved.Get() != nullptr ? Framework::Inventory::TransformSpace::WorldPosition(*moved.Get()) : Engine::Vector3{}; },
                                             [moved](Engine::Vector3 value) {
                                                 if (GameObject* object = moved.Get()) FX::FlyRules::PlaceAt(*object, value);
                                             },
                                             Framework::Inventory::TransformSpace::WorldPosition(*place), movementDurationInSec));
    } else {
        // With no chest or no target point the wait keeps the timing, and the counter is still
        // promoted after movementDurationInSec.
        sequence->AppendInterval(movementDurationInSec);
    }
    sequence->AppendCallback([self, packedReward] {
        SuperPrizeWidget* widget = self.Get();
        if (widget == nullptr) return;
        const ItemOrBonus reward = ItemOrBonus::Unpack(packedReward);
        // A reward that is not an item leaves the counter as it is; the chest is still brought to
        // rest below.
        if (reward.IsItem()) {
            widget->ValidateView(packedReward);
            if (ItemOrBonusCounterView* shown = widget->view.Get()) shown->PlayPromoteSeq(reward.ItemCount());
        }
        if (SuperPrizeChestWidget* moving = widget->chest.Get()) moving->SetMoving(false);
        widget->currentPromoteSeq.reset();
    });
    currentPromoteSeq = sequence;
}

}  // namespace Varko::Shuffle::View
