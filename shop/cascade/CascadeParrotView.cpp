/*
 * Plays the win animation on the skeleton and queues the idle one behind it, doing nothing when
 * there is no skeleton or animation state.
 */
#include "shop/cascade/CascadeParrotView.h"

#include "engine/animation/SkeletonAnimation.h"

namespace Varko::CascadeOffers {

void CascadeParrotView::OnCloned(const Engine::CloneMap& map) { skeleton = map.Map(skeleton); }

void CascadeParrotView::PlayWinAnimation() {
    Engine::SkeletonAnimation* parrot = skeleton.Get();
    Engine::AnimationState* state = parrot != nullptr ? parrot->GetAnimationState() : nullptr;
    if (state == nullptr) return;
    state->SetAnimation(0, winAnimationName, false);
    // Queued rather than set, since setting it would cut the win animation short.
    state->AddAnimation(0, idleAnimationName, true, 0);
}

}  // namespace Varko::CascadeOffers
