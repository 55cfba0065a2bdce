#pragma once
// An offer window's row of steps: the points before the current one done, the current active.

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}

namespace Varko::Offers {

class ProgressPointView;

/// `PointCount` hides the points and arrows from that index on (at the next frame); those below
/// stay as they are.
class ProgressView final : public Engine::Component {
public:
    ProgressView() = default;
    ProgressView(const ProgressView& other)
        : Engine::Component(other), pointViews(other.pointViews), arrowObjects(other.arrowObjects) {}
    ENGINE_CLONEABLE(ProgressView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] std::int32_t PointCount() const { return pointCount; }
    void SetPointCount(std::int32_t value);
    void UpdateState();
    /// Fixes the points before `pointIndex` (the last one with its animation), then activates it.
    Engine::Routine SelectAsync(std::int32_t pointIndex);

    std::vector<Engine::Ref<ProgressPointView>> pointViews;
    std::vector<Engine::Ref<Engine::GameObject>> arrowObjects;

protected:
    void Update() override { UpdateState(); }

private:
    std::int32_t pointCount = INT32_MIN;
    bool invalidState = false;
};

}  // namespace Varko::Offers
