#include "widgets/effects/RewardAndComboView.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace Varko::Effects {

namespace {

void Show(Engine::GameObject* object, Framework::TextFormatEntity* text, std::int32_t factor) {
    if (object != nullptr) object->SetActive(factor > 1);
    if (text != nullptr) text->SetFormatItem(Framework::TextFormatItem::FromNumber("count", factor, 9));
}

}  // namespace

void RewardAndComboView::Init(std::int32_t betFactor, std::int32_t comboFactor) {
    Show(betFactorObject.Get(), betFactorText.Get(), betFactor);
    Show(comboObject.Get(), comboText.Get(), comboFactor);
    if (Engine::Animator* anim = animator.Get(); anim != nullptr && (betFactor > 1 || comboFactor > 1)) anim->SetBool("Visibility", true);
}

void RewardAndComboView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    betFactorObject = map.Map(betFactorObject);
    betFactorText = map.Map(betFactorText);
    comboObject = map.Map(comboObject);
    comboText = map.Map(comboText);
}

}  // namespace Varko::Effects
