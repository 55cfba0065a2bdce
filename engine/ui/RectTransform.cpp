#include "engine/ui/RectTransform.h"

#include "engine/scene/ComponentLookup.h"

namespace Engine {

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    // Read for every size and position, up the tree: the engine's cached look-up.
    return parent ? Detail::FirstComponentOrNull<RectTransform>(*parent) : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Size() : Vector2{};
}

Vector2 RectTransform::Size() const {
    const Vector2 parent = ParentSize();
    return {parent.x * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
            parent.y * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    // In the parent's local space: the parent's lower-left corner plus the anchor box at the pivot.
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect p = parent->GetRect();
    const float ax = m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x;
    const float ay = m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y;
    return {p.x + p.width * ax, p.y + p.height * ay};
}

void RectTransform::Sync() const {
    Vector3& local = GetGameObject().GetTransform().localPosition;
    const Vector2 ref = AnchorReference();
    if (!m_synced || local.x != m_syncedLocal.x || local.y != m_syncedLocal.y) {
        // Moved through the transform (or first seen): the transform wins.
        m_anchoredPosition = {local.x - ref.x, local.y - ref.y};
    } else {
        // Anchors or the parent's rectangle may have changed: the anchored position wins.
        local.x = ref.x + m_anchoredPosition.x;
        local.y = ref.y + m_anchoredPosition.y;
    }
    m_syncedLocal = {local.x, local.y};
    m_synced = true;
}

void RectTransform::SyncTree(const GameObject& root) {
    if (const auto* rect = Detail::FirstComponentOrNull<RectTransform>(root)) rect->Sync();
    for (const GameObject* child : root.Children()) SyncTree(*child);
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector2 ref = AnchorReference();
    Vector3& local = GetGameObject().GetTransform().localPosition;
    local.x = ref.x + value.x;
    local.y = ref.y + value.y;
    m_anchoredPosition = value;
    m_syncedLocal = {local.x, local.y};
    m_synced = true;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (value == m_anchorMin) return;
    const Vector2 anchored = AnchoredPosition();
    m_anchorMin = value;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == m_anchorMax) return;
    const Vector2 anchored = AnchoredPosition();
    m_anchorMax = value;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == m_pivot) return;
    const Vector2 anchored = AnchoredPosition();
    m_pivot = value;
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentSize();
    if (axis == Axis::Horizontal) {
        m_sizeDelta.x = size - parent.x * (m_anchorMax.x - m_anchorMin.x);
    } else {
        m_sizeDelta.y = size - parent.y * (m_anchorMax.y - m_anchorMin.y);
    }
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool farEdge = edge == Edge::Right || edge == Edge::Top;
    const float anchor = farEdge ? 1.0F : 0.0F;
    Vector2 anchored = AnchoredPosition();
    Vector2 min = m_anchorMin;
    Vector2 max = m_anchorMax;
    if (horizontal) {
        min.x = max.x = anchor;
    } else {
        min.y = max.y = anchor;
    }
    m_anchorMin = min;
    m_anchorMax = max;
    if (horizontal) {
        m_sizeDelta.x = size;
        anchored.x = farEdge ? -inset - size * (1.0F - m_pivot.x) : inset + size * m_pivot.x;
    } else {
        m_sizeDelta.y = size;
        anchored.y = farEdge ? -inset - size * (1.0F - m_pivot.y) : inset + size * m_pivot.y;
    }
    SetAnchoredPosition(anchored);
}

Rect RectTransform::RectIn(const GameObject* ancestor) const {
    for (const GameObject* at = &GetGameObject(); at && at != ancestor; at = at->Parent()) {
        if (const auto* rect = at->GetComponent<RectTransform>()) rect->Sync();
    }
    Rect r = GetRect();
    const GameObject* at = &GetGameObject();
    const GameObject* stop = ancestor ? ancestor : at->Parent();
    while (at && at != stop) {
        const Transform& t = at->GetTransform();
        r = {t.localPosition.x + r.x * t.localScale.x, t.localPosition.y + r.y * t.localScale.y, r.width * t.localScale.x,
             r.height * t.localScale.y};
        at = at->Parent();
    }
    return r;
}

Vector3 RectTransform::LocalPosition() const {
    Sync();
    return GetGameObject().GetTransform().localPosition;
}
void RectTransform::SetLocalPosition(Vector3 position) {
    GetGameObject().GetTransform().localPosition = position;
    Sync();
}
Vector3 RectTransform::LocalScale() const { return GetGameObject().GetTransform().localScale; }
void RectTransform::SetLocalScale(Vector3 scale) { GetGameObject().GetTransform().localScale = scale; }

}  // namespace Engine
