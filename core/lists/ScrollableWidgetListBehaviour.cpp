/*
 * Compares the rectangle's current size with a remembered one at both frame stages and raises the
 * resize event only on a difference.
 */
#include "core/lists/ScrollableWidgetListBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace Varko::Framework {

void ScrollableWidgetListBehaviour::OnCloned(const Engine::CloneMap& map) {
    item = map.Map(item);
    itemContainer = map.Map(itemContainer);
    bottomShadow = map.Map(bottomShadow);
    myBackground = map.Map(myBackground);
    scroll = map.Map(scroll);
}

void ScrollableWidgetListBehaviour::OnEnable() {
    // Takes the current size as the baseline, so a resize made while disabled raises no event.
    if (const auto* rect = GetComponent<Engine::RectTransform>()) m_lastSize = rect->Size();
}

void ScrollableWidgetListBehaviour::Update() {
    CheckRectDimensions();
    onNextUpdate.Run();
}

void ScrollableWidgetListBehaviour::LateUpdate() { CheckRectDimensions(); }

void ScrollableWidgetListBehaviour::CheckRectDimensions() {
    const auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const Engine::Vector2 size = rect->Size();
    if (size == m_lastSize) return;
    // Stored before the event is raised, so a handler that calls this method again at the same
    // size returns early instead of recursing.
    m_lastSize = size;
    onRectDimensionsChange.Invoke();
}

}  // namespace Varko::Framework
