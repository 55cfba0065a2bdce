/*
 * Polls the size, passes a new one to the derived ScaleFor and applies the answer to all three
 * axes.
 */
#include "assets/input/RectScaleAdapter.h"

#include "engine/ui/RectTransform.h"

namespace Varko::Util::UI {

Engine::RectTransform* RectScaleAdapter::Rect() {
    if (!rect) rect = GetComponent<Engine::RectTransform>();
    return rect.Get();
}

void RectScaleAdapter::OnEnable() { ValidateScale(); }

void RectScaleAdapter::LateUpdate() {
    auto* r = Rect();
    // A changed target field does not trip this test; call ValidateScale after changing one.
    if (r && r->Size() != lastSize) ValidateScale();
}

void RectScaleAdapter::ValidateScale() {
    auto* r = Rect();
    if (!r) return;
    lastSize = r->Size();
    if (const std::optional<float> s = ScaleFor(lastSize)) r->SetLocalScale({*s, *s, *s});
}

}  // namespace Varko::Util::UI
