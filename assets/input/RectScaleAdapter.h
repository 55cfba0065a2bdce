#pragma once
// The shared step of the scale adapters: a uniform scale recomputed from the rectangle's size.

#include <optional>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Varko::Util::UI {

/// Sets the rectangle's uniform scale to `ScaleFor(size)` when enabled and whenever the size
/// changes (checked every late frame step); no value leaves the scale as it is.
class RectScaleAdapter : public Engine::Component {
public:
    void ValidateScale();

protected:
    RectScaleAdapter() = default;
    RectScaleAdapter(const RectScaleAdapter&) = default;

    void OnEnable() override;
    void LateUpdate() override;
    [[nodiscard]] virtual std::optional<float> ScaleFor(Engine::Vector2 size) const = 0;

private:
    Engine::RectTransform* Rect();

    Engine::Ref<Engine::RectTransform> rect;
    Engine::Vector2 lastSize{-1, -1};
};

}  // namespace Varko::Util::UI
