/*
 * Shows one multiplier as a badge: visibility goes to the animator at once, while the number waits
 * for the next state update.
 */
#include "widgets/effects/RewardMultiplierView.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace Varko::Effects {

void RewardMultiplierView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    betTextFormat = map.Map(betTextFormat);
    betObject = map.Map(betObject);
}

void RewardMultiplierView::SetVisibility(bool value) {
    // Kept even when there is no animator to tell, so that `OnEnable` can send it later.
    visibility = value;
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Visibility", value);
}

void RewardMultiplierView::OnEnable() {
    StateComponent::OnEnable();
    // Sends the stored value again, so the animator matches the last `Show` or `Hide` after each
    // enable.
    SetVisibility(visibility);
}

void RewardMultiplierView::OnUpdateState() {
    if (Engine::GameObject* bet = betObject.Get()) bet->SetActive(multiplier > 1);
    if (auto* text = betTextFormat.Get()) text->SetFormatItem(Framework::TextFormatItem::FromNumber("count", multiplier, 9));
}

void RewardMultiplierView::Show(std::int32_t factor) {
    Engine::Log::InfoF("[RewardMultiplierView] [Show] {0}", factor);
    multiplier = factor;
    SetVisibility(true);
    // `OnUpdateState` reads `multiplier`, so the new factor is stored before the update is
    // requested.
    InvalidateState();
}

}  // namespace Varko::Effects
