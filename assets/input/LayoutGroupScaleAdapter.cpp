#include "assets/input/LayoutGroupScaleAdapter.h"

#include <algorithm>
#include <limits>

#include "engine/ui/RectTransform.h"

namespace Varko::Util::UI {

Engine::RectTransform* LayoutGroupScaleAdapter::Rect() {
    if (!rect) rect = GetComponent<Engine::RectTransform>();
    return rect.Get();
}

void LayoutGroupScaleAdapter::OnEnable() { ValidateScale(); }

void LayoutGroupScaleAdapter::LateUpdate() {
    auto* r = Rect();
    if (r && r->Size() != lastSize) ValidateScale();
}

void LayoutGroupScaleAdapter::ValidateScale() {
    auto* r = Rect();
    if (!r) return;
    lastSize = r->Size();
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    if (lastSize.x < kEpsilon || lastSize.y < kEpsilon) return;
    const float s = std::min(maxScale, std::min(targetWidth / lastSize.x, targetHeight / lastSize.y));
    r->SetLocalScale({s, s, s});
}

}  // namespace Varko::Util::UI
