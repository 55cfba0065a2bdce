/*
 * Supplies the base class with the tighter of the two axis ratios.
 */
#include "assets/input/LayoutElementScaleAdapter.h"

#include <algorithm>
#include <limits>

namespace Varko::Util::UI {

std::optional<float> LayoutElementScaleAdapter::ScaleFor(Engine::Vector2 size) const {
    // The smallest positive float, so the test below rejects zero and negative targets.
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    if (targetWidth < kEpsilon || targetHeight < kEpsilon) return std::nullopt;
    return std::min(size.x / targetWidth, size.y / targetHeight);
}

}  // namespace Varko::Util::UI
