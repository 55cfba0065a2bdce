/*
 * Polls the rectangle's size and raises an event, carrying the rectangle, when it differs from the
 * size last seen.
 */
#include "assets/input/OnRectTransformDimentionChanged.h"

#include "engine/ui/RectTransform.h"

namespace Varko::Util::UI {

void OnRectTransformDimentionChanged::OnEnable() {
    auto* rect = GetComponent<Engine::RectTransform>();
    known = rect != nullptr;
    // Taking the size afresh means a change made while disabled is not reported.
    if (rect) lastSize = rect->Size();
}

void OnRectTransformDimentionChanged::LateUpdate() {
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const Engine::Vector2 size = rect->Size();
    if (known && size != lastSize) OnChanged.Invoke(rect);
    lastSize = size;
    known = true;
}

}  // namespace Varko::Util::UI
