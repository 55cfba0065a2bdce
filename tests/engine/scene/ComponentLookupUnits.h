#pragma once
// Two translation units of the look-up test, each with its own component type named `Probe` (in
// an anonymous namespace), so that two distinct types share a name.

#include "engine/scene/GameObject.h"

namespace ComponentLookupUnits {

/// An interface only the other unit's `Probe` implements.
class IMarked {
public:
    virtual ~IMarked() = default;
    [[nodiscard]] virtual int Mark() const = 0;
};

/// Adds the other unit's `Probe` (marked `mark`) to `object`.
void AddOtherProbe(Engine::GameObject& object, int mark);
/// The other unit's `Probe` on `object`, found by its own look-up, as its interface.
[[nodiscard]] IMarked* OtherProbeOrNull(const Engine::GameObject& object);

}  // namespace ComponentLookupUnits
