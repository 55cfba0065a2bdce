#pragma once
// Plays a fixed sequence of animations on a UI skeleton when enabled.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Varko::Util {

/// The first animation at once (posed in the same frame), the others queued after it; only the
/// last one loops, and only with `loopLast` (a single animation never loops).
class SkeletonAnimationSequence : public Engine::Component {
public:
    ENGINE_CLONEABLE(SkeletonAnimationSequence)

    std::vector<std::string> animations;
    bool loopLast = true;

protected:
    void OnEnable() override;
};

}  // namespace Varko::Util
