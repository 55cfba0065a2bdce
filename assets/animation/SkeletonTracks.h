#pragma once
// Plays named animations of a skeleton on track 0, skipping names its data does not know, and
// sets a skeleton's skin.

#include <string>

namespace Engine {
class SkeletonRenderer;
}

namespace Varko::Framework::Animation {

struct SkeletonTracks final {
    SkeletonTracks() = delete;
    /// Nothing without a graphic, state or data, or for an empty or unknown name; `queued` adds the
    /// animation after the current one instead of replacing it.
    static void Play(Engine::SkeletonRenderer* graphic, const std::string& name, bool loop, bool queued);
    /// `once` in place of the current animation, then `looped` looping after it; each under the
    /// rules of `Play`, so either may be empty.
    static void PlayThenLoop(Engine::SkeletonRenderer* graphic, const std::string& once, const std::string& looped);
    /// Sets the skin of the built skeleton; false (nothing changed) without a graphic or skeleton,
    /// or for a skin its data lacks.
    [[nodiscard]] static bool TrySetSkin(Engine::SkeletonRenderer* graphic, const std::string& skin);
};

}  // namespace Varko::Framework::Animation
