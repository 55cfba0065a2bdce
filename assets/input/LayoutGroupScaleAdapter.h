#pragma once
// Uniform scale that shrinks a layout group growing beyond its target size.

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Varko::Util::UI {

/// s = min(maxScale, targetWidth / width, targetHeight / height); a zero rectangle size leaves
/// the scale as it is. Recomputed when enabled and whenever the rectangle's size changes.
class LayoutGroupScaleAdapter : public Engine::Component {
public:
    ENGINE_CLONEABLE(LayoutGroupScaleAdapter)

    float targetWidth = 0;
    float targetHeight = 0;
    float maxScale = 1;

    void ValidateScale();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Engine::RectTransform* Rect();

    Engine::Ref<Engine::RectTransform> rect;
    Engine::Vector2 lastSize{-1, -1};
};

}  // namespace Varko::Util::UI
