/*
 * Answers the base class with target over size, capped by `maxScale`: 400x100 against 200x100
 * gives 0.5.
 */
#include "assets/input/LayoutGroupScaleAdapter.h"

#include <algorithm>
#include <limits>

namespace Varko::Util::UI {

std::optional<float> LayoutGroupScaleAdapter::ScaleFor(Engine::Vector2 size) const {
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    // Keeps the divisions below from a zero divisor.
    if (size.x < kEpsilon || size.y < kEpsilon) return std::nullopt;
    return std::min(maxScale, std::min(targetWidth / size.x, targetHeight / size.y));
}

}  // namespace Varko::Util::UI
