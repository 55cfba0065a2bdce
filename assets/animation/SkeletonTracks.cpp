/*
 * Checks the graphic, its state and its data before touching track 0, so callers may pass null or
 * an unknown name without a test of their own. `PlayThenLoop` is two calls of `Play`, the second
 * one queued.
 */
#include "assets/animation/SkeletonTracks.h"

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"

namespace Varko::Framework::Animation {

void SkeletonTracks::Play(Engine::SkeletonRenderer* graphic, const std::string& name, bool loop, bool queued) {
    Engine::AnimationState* state = graphic != nullptr ? graphic->GetAnimationState() : nullptr;
    if (state == nullptr || name.empty() || graphic->SkeletonDataAsset() == nullptr ||
        graphic->SkeletonDataAsset()->FindAnimation(name) == nullptr) {
        return;
    }
    if (queued) {
        state->AddAnimation(0, name, loop, 0);
    } else {
        state->SetAnimation(0, name, loop);
    }
}

void SkeletonTracks::PlayThenLoop(Engine::SkeletonRenderer* graphic, const std::string& once, const std::string& looped) {
    // If this name is skipped, the looped animation is still queued, behind whatever the track is
    // already playing.
    Play(graphic, once, false, false);
    Play(graphic, looped, true, true);
}

bool SkeletonTracks::TrySetSkin(Engine::SkeletonRenderer* graphic, const std::string& skin) {
    Engine::Skeleton* skeleton = graphic != nullptr ? graphic->GetSkeleton() : nullptr;
    return skeleton != nullptr && skeleton->TrySetSkin(skin);
}

}  // namespace Varko::Framework::Animation
