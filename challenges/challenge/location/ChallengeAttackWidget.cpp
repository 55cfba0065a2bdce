/*
 * Stores the slot and cost handed in through the observer interfaces, and answers a tap with a
 * message carrying that slot up the object hierarchy. OnClick sends whatever slot was stored last,
 * so the position has to arrive before the first tap.
 */
#include "challenges/challenge/location/ChallengeAttackWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "locations/build/BuildWidget.h"

namespace Varko::Challenge {

void ChallengeAttackWidget::OnCloned(const Engine::CloneMap& map) {
    buildCostLabel = map.Map(buildCostLabel);
    attackTarget = map.Map(attackTarget);
}

void ChallengeAttackWidget::OnFieldItemPositionChange(Locations::FieldItemPosition position) {
    fieldItemPos = position;
    if (Engine::Animator* target = attackTarget.Get()) {
        // Slot 3, for example, gets 3 * 0.13 = 0.39; the value is set before Play so that the
        // state starts with it.
        target->SetFloat("Delay", kDelayPerPosition * static_cast<float>(position.value));
        target->Play("Show");
    }
}

void ChallengeAttackWidget::OnBuildCostChange(std::int64_t cost) {
    if (Framework::TextFormatEntity* label = buildCostLabel.Get()) label->SetFormatItem(Framework::TextFormatItem::FromNumber("cost", cost, 9));
}

void ChallengeAttackWidget::OnClick() {
    Engine::Log::Info("[ChallengeAttackWidget] [OnClick]");
    Engine::AnimationEvents::SendMessageUpwards(GetGameObject(), Locations::BuildWidget::TRIGGER_MESSAGE, fieldItemPos.value,
                                                Engine::SendMessageOptions::DontRequireReceiver);
}

}  // namespace Varko::Challenge
