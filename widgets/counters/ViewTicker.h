#pragma once
// The base of the HUD's counters and bars: counts linearly from the shown number to a target.

#include <cstdint>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"

namespace Varko::Bandit {

/// Interpolates `currentCount` from the number shown when an animation starts to the target over
/// the animation's time; subclasses paint `currentCount` in `Render`. The counting advances with
/// scaled game time in the update hook; while it does not count it is off the update stage, so an
/// idle counter costs nothing per frame. An `AnimateCount` to the target it already has, while
/// idle, completes on the next frame, so its listeners always hear of the end.
class ViewTicker : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ViewTicker)

    ViewTicker() = default;
    ViewTicker(const ViewTicker&) = default;

    [[nodiscard]] std::int64_t NewCount() const { return newCount; }
    [[nodiscard]] bool IsAnimating() const { return isAnimating; }
    [[nodiscard]] double CurrentCount() const { return currentCount; }

    /// Target and shown number become `count` at once, then `Render`. A running animation goes on
    /// from its start value towards the new target.
    virtual void SetCount(std::int64_t count);
    /// Counts from the shown number to `newCount` over `animTime` seconds (negative or NaN: the
    /// default `animationTime`). Paints nothing itself.
    virtual void AnimateCount(std::int64_t newCount, float animTime);
    /// `AnimateCount(newCount, -1)`, then waits until the animation has ended.
    Engine::Routine AnimateCountAsync(std::int64_t newCount);

    /// Default animation length in seconds.
    float animationTime = 1.0F;
    /// Raised when an animation completes; its listeners are dropped when the ticker is destroyed.
    Util::SerializableEvent<> evAnimComplete{"evAnimComplete"};

protected:
    void OnDestroy() override;

    virtual void OnAnimationComplete();
    virtual void Render() {}

    float currentAnimationTime = 0;
    double currentCount = 0;
    std::int64_t newCount = 0;
    double lastCount = 0;
    float time = 0;
    bool isAnimating = false;

private:
    void Update() override;
};

}  // namespace Varko::Bandit
