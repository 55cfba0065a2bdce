#pragma once
// Animation clips as the animator plays them: a length, a loop flag and timed events.

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A call from an animation to a method of the animated object, at a time of its clip. The method
/// is found by name among the object's components (see `AnimationEvents`).
struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

/// A clip: what a state of an animator plays. No curves are kept; nothing moves.
struct AnimationClip {
    std::string name;
    float length = 1.0F;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;

    [[nodiscard]] static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false,
                                                               std::vector<AnimationEvent> events = {});
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace Engine
