#pragma once
// Uniform scale that shrinks a layout group growing beyond its target size.

#include "assets/input/RectScaleAdapter.h"

namespace Varko::Util::UI {

/// s = min(maxScale, targetWidth / width, targetHeight / height); a zero rectangle size leaves
/// the scale as it is. Recomputed when enabled and whenever the rectangle's size changes.
class LayoutGroupScaleAdapter : public RectScaleAdapter {
public:
    ENGINE_CLONEABLE(LayoutGroupScaleAdapter)

    float targetWidth = 0;
    float targetHeight = 0;
    float maxScale = 1;

protected:
    [[nodiscard]] std::optional<float> ScaleFor(Engine::Vector2 size) const override;
};

}  // namespace Varko::Util::UI
