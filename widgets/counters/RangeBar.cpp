/*
 * Converts the ticker's running count to a share of the range and that share to a width, both on
 * ticks and on range changes.
 */
#include "widgets/counters/RangeBar.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Varko::Bandit {

void RangeBar::SetTotalCount(std::int32_t from, std::int32_t to) {
    if (from == countFrom && to == countTo) return;
    countFrom = from;
    countTo = to;
    Render();
}

float RangeBar::Fraction() const {
    if (countFrom == countTo) return 1.0F;
    // Subtracting in double avoids 32-bit overflow. From 100 to 300, a count of 150 gives 50 / 200
    // = 0.25.
    const auto share = static_cast<float>((currentCount - countFrom) / (static_cast<double>(countTo) - countFrom));
    return std::clamp(share, 0.0F, 1.0F);
}

void RangeBar::Render() {
    Engine::RectTransform* rect = barRectTransform.Get();
    if (rect == nullptr) return;
    const float share = Fraction();
    const float factor = animationCurve.Length() == 0 ? share : animationCurve.Evaluate(share);
    rect->SetSizeDelta({baseWidth * factor, rect->SizeDelta().y});
}

void RangeBar::OnCloned(const Engine::CloneMap& map) {
    ViewTicker::OnCloned(map);
    barRectTransform = map.Map(barRectTransform);
}

}  // namespace Varko::Bandit
