/*
 * Loops a named skeleton animation on track 0.
 */
#include "minigames/shuffle/view/CharacterWidget.h"

#include "engine/animation/SkeletonAnimation.h"

namespace Varko::Shuffle::View {

void CharacterWidget::OnCloned(const Engine::CloneMap& map) { skeleton = map.Map(skeleton); }

void CharacterWidget::Play(const std::string& animation) {
    // Stored before the null checks, so Current() gives the last request even when there is no
    // skeleton to play it.
    current = animation;
    Engine::SkeletonAnimation* animated = skeleton.Get();
    Engine::AnimationState* state = animated != nullptr ? animated->GetAnimationState() : nullptr;
    if (state != nullptr) state->SetAnimation(0, animation, true);
}

}  // namespace Varko::Shuffle::View
