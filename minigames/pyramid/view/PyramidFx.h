#pragma once
// Small reward units flying from a collected friend to the screen's counter of that resource.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "widgets/effects/WinEffectBase.h"

namespace Engine {
class GameObject;
}

namespace Varko::Pyramid {

class PyramidScreenCounter;

/// Made under the screen for one collected bonus. At its animation event `ObjectAppeared` it
/// spreads up to `maxParticles` units over a disc about itself and flies them, along bent
/// Catmull-Rom paths, to the target; each unit carries its share of the count into the counter
/// as it arrives. Without a count or a target it only destroys itself. Main thread only.
class PyramidFx final : public FX::WinEffectBase {
public:
    PyramidFx() = default;
    PyramidFx(const PyramidFx& other) = default;
    PyramidFx& operator=(const PyramidFx&) = delete;
    ENGINE_CLONEABLE(PyramidFx)

    /// The count split over `units` shares: share j is what remains over the units left, rounded
    /// to the nearest integer with halves to the even one, so the shares add up to the count.
    [[nodiscard]] static std::vector<std::int64_t> Shares(std::int64_t count, std::int32_t units);

    void Init(std::int64_t value, Engine::GameObject* target, PyramidScreenCounter* ticker);
    // Animation event
    void ObjectAppeared();
    /// The animation's end does not complete this effect.
    void OnAnimationComplete() override {}
    void OnCloned(const Engine::CloneMap& map) override;

    // Authored
    std::string oneUnitTemplate;
    std::string splashTemplate;
    float flyDuration = 0.35F;
    float flyFrequency = 0.12F;
    float unitScaleFrom = 0.7F;
    float unitScaleTo = 0.3F;
    float bezierPower = 0.12F;
    float radius = 50;
    std::int32_t maxParticles = 10;

    Engine::Ref<Engine::GameObject> targetOrNull;
    Engine::Ref<PyramidScreenCounter> countTicker;
    std::int64_t count = 0;

protected:
    void Start() override;

private:
    Engine::Routine Fly();
    void DestroySelf();

    /// The side of the next path's bend; flips at every unit.
    float sign = -1;
};

}  // namespace Varko::Pyramid
