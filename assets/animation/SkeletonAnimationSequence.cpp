/*
 * Restarts the sequence on track 0 at each enable, provided there are animations and a skeleton
 * with a state.
 */
#include "assets/animation/SkeletonAnimationSequence.h"

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"

namespace Varko::Util {

void SkeletonAnimationSequence::OnEnable() {
    if (animations.empty()) return;
    auto* renderer = GetComponent<Engine::SkeletonGraphic>();
    if (!renderer || !renderer->GetAnimationState()) return;
    auto* state = renderer->GetAnimationState();
    state->SetAnimation(0, animations[0], false);
    for (std::size_t i = 1; i < animations.size(); ++i) {
        const bool last = i + 1 == animations.size();
        // Of three animations, the one at index 1 plays once and the one at index 2 follows
        // `loopLast`.
        state->AddAnimation(0, animations[i], last && loopLast, 0);
    }
    renderer->UpdateSkeleton(0);
}

}  // namespace Varko::Util
