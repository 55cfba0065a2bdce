#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RectTransform* ScrollRect::Content() const { return m_content.Get(); }
void ScrollRect::SetContent(RectTransform* content) {
    m_content = content;
    RememberState();
}
RectTransform* ScrollRect::Viewport() const { return m_viewport.Get(); }
void ScrollRect::SetViewport(RectTransform* viewport) {
    m_viewport = viewport;
    RememberState();
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* viewport = m_viewport.Get()) return viewport;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    return view ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = m_content.Get();
    const RectTransform* view = ViewRect();
    if (!content || !view) return {};
    return content->RectIn(&view->GetGameObject());
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    const float contentMin = axis == 0 ? content.x : content.y;
    const float viewMin = axis == 0 ? view.x : view.y;
    const float contentSize = axis == 0 ? content.width : content.height;
    const float viewSize = axis == 0 ? view.width : view.height;
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0F : 0.0F;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* content = m_content.Get();
    if (!content || !std::isfinite(value)) return;
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    const float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
    const float targetMin = (axis == 0 ? view.x : view.y) - value * hidden;
    const float delta = targetMin - (axis == 0 ? bounds.x : bounds.y);
    if (std::fabs(delta) <= 0.0F) return;
    Vector3 position = content->LocalPosition();
    (axis == 0 ? position.x : position.y) += delta;
    content->SetLocalPosition(position);
    m_velocity = {};
}

Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}
float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

void ScrollRect::Clamp() {
    RectTransform* content = m_content.Get();
    if (!content) return;
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    Vector3 position = content->LocalPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float contentMin = axis == 0 ? bounds.x : bounds.y;
        const float contentSize = axis == 0 ? bounds.width : bounds.height;
        const float viewMin = axis == 0 ? view.x : view.y;
        const float viewSize = axis == 0 ? view.width : view.height;
        float delta = 0;
        if (contentSize <= viewSize) {
            // Content smaller than the view sticks to the top (vertical) or left (horizontal).
            delta = axis == 0 ? viewMin - contentMin : (viewMin + viewSize) - (contentMin + contentSize);
        } else if (contentMin > viewMin) {
            delta = viewMin - contentMin;
        } else if (contentMin + contentSize < viewMin + viewSize) {
            delta = (viewMin + viewSize) - (contentMin + contentSize);
        }
        (axis == 0 ? position.x : position.y) += delta;
    }
    content->SetLocalPosition(position);
}

void ScrollRect::RememberState() {
    m_prevContent = ContentBounds();
    m_prevView = ViewBounds();
}

void ScrollRect::OnEnable() { RememberState(); }

void ScrollRect::LateUpdate() {
    if (!m_content) return;
    if (m_movementType == MovementType::Clamped) Clamp();
    if (ContentBounds() == m_prevContent && ViewBounds() == m_prevView) return;
    RememberState();
    m_onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnCloned(const CloneMap& map) {
    m_content = map.Map(m_content);
    m_viewport = map.Map(m_viewport);
}

}  // namespace Engine
