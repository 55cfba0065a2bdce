/*
 * Hands an opened box's reward to its item view and plays the matching skeleton animations, all on
 * track 0.
 */
#include "minigames/varkobox/VarkoBoxReward.h"

#include <memory>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::VarkoBox {

void VarkoBoxReward::OnCloned(const Engine::CloneMap& map) {
    skeleton = map.Map(skeleton);
    reward = map.Map(reward);
}

void VarkoBoxReward::Show(const BrisenKovald::Server::ItemOrBonus& value) {
    // The view receives its own shared copy, so it does not depend on the lifetime of the caller's
    // value.
    if (auto* view = reward.Get()) view->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(value));
    auto* animation = skeleton.Get();
    Engine::AnimationState* state = animation != nullptr ? animation->GetAnimationState() : nullptr;
    if (state == nullptr) return;
    state->SetAnimation(0, openAnimationName, false);
    // Queued behind the open animation on the same track, so the loop starts when that one ends
    // rather than replacing it.
    state->AddAnimation(0, openedAnimationName, true, 0);
}

void VarkoBoxReward::Hide() {
    auto* animation = skeleton.Get();
    if (Engine::AnimationState* state = animation != nullptr ? animation->GetAnimationState() : nullptr) {
        state->SetAnimation(0, closeAnimationName, false);
    }
}

}  // namespace Varko::VarkoBox
