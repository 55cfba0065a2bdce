#pragma once
// Uniform scale that fits content designed at a target size into the element's rectangle.

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Varko::Util::UI {

/// s = min(width / targetWidth, height / targetHeight); a zero or negative target leaves the
/// scale as it is. Recomputed when enabled and whenever the rectangle's size changes (checked
/// every late frame step).
class LayoutElementScaleAdapter : public Engine::Component {
public:
    ENGINE_CLONEABLE(LayoutElementScaleAdapter)

    float targetWidth = 0;
    float targetHeight = 0;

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
