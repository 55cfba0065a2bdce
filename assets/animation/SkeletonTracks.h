#pragma once
// Plays a named animation of a skeleton on track 0, skipping names its data does not know.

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
};

}  // namespace Varko::Framework::Animation
