#include "assets/input/LayoutElementScaleAdapter.h"

#include <algorithm>
#include <limits>

#include "engine/ui/RectTransform.h"

namespace Varko::Util::UI {

Engine::RectTransform* LayoutElementScaleAdapter::Rect() {
    if (!rect) rect = GetComponent<Engine::RectTransform>();
    return rect.Get();
}

void LayoutElementScaleAdapter::OnEnable() { ValidateScale(); }

void LayoutElementScaleAdapter::LateUpdate() {
    auto* r = Rect();
    if (r && r->Size() != lastSize) ValidateScale();
}

void LayoutElementScaleAdapter::ValidateScale() {
    auto* r = Rect();
    if (!r) return;
    lastSize = r->Size();
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    if (targetWidth < kEpsilon || targetHeight < kEpsilon) return;
    const float s = std::min(lastSize.x / targetWidth, lastSize.y / targetHeight);
    r->SetLocalScale({s, s, s});
}

}  // namespace Varko::Util::UI
