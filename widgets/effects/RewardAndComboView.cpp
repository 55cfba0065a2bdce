/*
 * Shows the two factors of a reward, each through the same helper, and drives one animator bool
 * for the whole view.
 */
#include "widgets/effects/RewardAndComboView.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace Varko::Effects {

namespace {

void ShowFactor(Engine::GameObject* object, Framework::TextFormatEntity* text, std::int32_t factor) {
    if (object != nullptr) object->SetActive(factor > 1);
    // Written even when the object is hidden, so the text never keeps a factor from an earlier
    // reward.
    if (text != nullptr) text->SetFormatItem(Framework::TextFormatItem::FromNumber("count", factor, 9));
}

}  // namespace

void RewardAndComboView::Init(std::int32_t betFactor, std::int32_t comboFactor) {
    ShowFactor(betFactorObject.Get(), betFactorText.Get(), betFactor);
    ShowFactor(comboObject.Get(), comboText.Get(), comboFactor);
    // Factors 3 and 1 show only the bet object and turn the view on; 1 and 1 hide both objects and
    // turn it off.
    SetVisibility(betFactor > 1 || comboFactor > 1);
}

void RewardAndComboView::SetVisibility(bool visible) {
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Visibility", visible);
}

void RewardAndComboView::OnCloned(const Engine::CloneMap& map) {
    // Without the remapping a copy would keep the references of its source and animate that view
    // instead.
    animator = map.Map(animator);
    betFactorObject = map.Map(betFactorObject);
    betFactorText = map.Map(betFactorText);
    comboObject = map.Map(comboObject);
    comboText = map.Map(comboText);
}

}  // namespace Varko::Effects
