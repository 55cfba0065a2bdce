#pragma once
// Uniform scale that fits content designed at a target size into the element's rectangle.

#include "assets/input/RectScaleAdapter.h"

namespace Varko::Util::UI {

/// s = min(width / targetWidth, height / targetHeight); a zero or negative target leaves the
/// scale as it is. Recomputed when enabled and whenever the rectangle's size changes (checked
/// every late frame step).
class LayoutElementScaleAdapter : public RectScaleAdapter {
public:
    ENGINE_CLONEABLE(LayoutElementScaleAdapter)

    float targetWidth = 0;
    float targetHeight = 0;

protected:
    [[nodiscard]] std::optional<float> ScaleFor(Engine::Vector2 size) const override;
};

}  // namespace Varko::Util::UI
