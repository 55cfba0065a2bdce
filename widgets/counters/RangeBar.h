#pragma once
// A counter drawn as the width of a bar between two counts.

#include <cstdint>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Object.h"
#include "widgets/counters/ViewTicker.h"

namespace Engine {
class RectTransform;
}

namespace Varko::Bandit {

/// Shows the count between `CountFrom` and `CountTo` as the width of a rectangle: `baseWidth` ×
/// `animationCurve`(share), the height kept, the share clamped to 0..1. Equal ends draw a full bar
/// (never a division by zero); a curve without keys passes the share through.
class RangeBar : public ViewTicker {
public:
    ENGINE_CLONEABLE(RangeBar)

    RangeBar() = default;
    RangeBar(const RangeBar&) = default;

    /// Stores and repaints when either end differs.
    void SetTotalCount(std::int32_t from, std::int32_t to);
    [[nodiscard]] std::int32_t CountFrom() const { return countFrom; }
    [[nodiscard]] std::int32_t CountTo() const { return countTo; }
    /// The share the bar shows now, 0..1.
    [[nodiscard]] float Fraction() const;

    /// The bar's full width.
    float baseWidth = 1.0F;
    Engine::Ref<Engine::RectTransform> barRectTransform;
    /// Maps the share to the width factor.
    Engine::AnimationCurve animationCurve;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Render() override;

private:
    std::int32_t countFrom = 0;
    std::int32_t countTo = 1;
};

}  // namespace Varko::Bandit
