/*
 * Derives UI rectangles from anchors, pivot, size delta and the parent's rectangle, and keeps the
 * anchored position in step with the transform's local position. The plain forms look up the
 * parent's rectangle, which recurses to the top of the chain of rectangles, and pass it to the
 * Within forms that do the arithmetic. SyncWithin settles which of the two positions is current by
 * comparing the local position with the one remembered from the last sync. Setters that move the
 * anchor reference point therefore read the anchored position first, change the fields, then write
 * it back.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/scene/ComponentLookup.h"
#include "engine/scene/SceneAccess.h"

namespace Engine {

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    // Read for every size and position, up the tree: the engine's cached look-up.
    return parent ? Detail::FirstComponentOrNull<RectTransform>(*parent) : nullptr;
}

// Only the immediate parent object counts: a parent without a rectangle gives false even if a
// grandparent has one. On false the output is left untouched, and callers pass null on instead.
bool RectTransform::TryGetParentRect(Rect& parent) const {
    const RectTransform* rect = ParentRect();
    if (!rect) return false;
    parent = rect->GetRect();
    return true;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Size() : Vector2{};
}

Vector2 RectTransform::Size() const {
    Rect parent;
    return SizeWithin(TryGetParentRect(parent) ? &parent : nullptr);
}

Vector2 RectTransform::SizeWithin(const Rect* parent) const {
    const Vector2 size = parent ? Vector2{parent->width, parent->height} : Vector2{};
    // With a parent 800 wide, anchors 0.25 to 0.75 and a size delta of 20, the width is 800 * 0.5
    // + 20 = 420. When the anchors coincide the size delta is the whole size.
    return {size.x * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
            size.y * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
}

Rect RectTransform::RectOfSize(Vector2 size) const { return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y}; }

Rect RectTransform::GetRect() const { return RectOfSize(Size()); }

Rect RectTransform::GetRectWithin(const Rect* parent) const { return RectOfSize(SizeWithin(parent)); }

Vector2 RectTransform::AnchorReferenceWithin(const Rect* parent) const {
    // In the parent's local space: the parent's lower-left corner plus the anchor box at the pivot.
    if (!parent) return {};
    // For anchors 0 to 1 and pivot 0.5 this is 0.5; in a parent with x -400 and width 800 the
    // reference point is then at 0.
    const float ax = m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x;
    const float ay = m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y;
    return {parent->x + parent->width * ax, parent->y + parent->height * ay};
}

void RectTransform::Sync() const {
    Rect parent;
    SyncWithin(TryGetParentRect(parent) ? &parent : nullptr);
}

void RectTransform::SyncWithin(const Rect* parent) const {
    Vector3& local = GetGameObject().GetTransform().localPosition;
    const Vector2 ref = AnchorReferenceWithin(parent);
    // Exact comparison is enough because the remembered values are copies of what was stored. Say
    // the anchored position and local x are both 10 and the reference moves from 0 to 50: an
    // untouched local x becomes 60, while one set to 30 in between stays at 30 and the anchored
    // position becomes -20.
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

namespace {

void SyncBelow(const GameObject& object, const Rect* parent) {
    const auto* rect = Detail::FirstComponentOrNull<RectTransform>(object);
    Rect own;
    if (rect) {
        rect->SyncWithin(parent);
        own = rect->GetRectWithin(parent);
    }
    // Children come after their parent and get null below an object without a rectangle, matching
    // what TryGetParentRect would find for them.
    for (const GameObject* child : object.Children()) SyncBelow(*child, rect ? &own : nullptr);
}

}  // namespace

void RectTransform::SyncTree(const GameObject& root) {
    Rect parent;
    const auto* rect = Detail::FirstComponentOrNull<RectTransform>(root);
    SyncBelow(root, rect && rect->TryGetParentRect(parent) ? &parent : nullptr);
}

Vector2 RectTransform::AnchoredPosition() const {
    Rect parent;
    return AnchoredPositionWithin(TryGetParentRect(parent) ? &parent : nullptr);
}

Vector2 RectTransform::AnchoredPositionWithin(const Rect* parent) const {
    SyncWithin(parent);
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Rect parent;
    SetAnchoredPositionWithin(TryGetParentRect(parent) ? &parent : nullptr, value);
}

void RectTransform::SetAnchoredPositionWithin(const Rect* parent, Vector2 value) {
    const Vector2 ref = AnchorReferenceWithin(parent);
    Vector3& local = GetGameObject().GetTransform().localPosition;
    // Taken before the write so that the test below can tell a real change. There is no catch-up
    // first: a pending move made through the transform is overwritten.
    const Vector2 before{local.x, local.y};
    local.x = ref.x + value.x;
    local.y = ref.y + value.y;
    // The anchored value is compared as well, since a shifted reference point can leave the local
    // position equal while the anchored position differs.
    if (!m_synced || before.x != local.x || before.y != local.y || !(m_anchoredPosition == value)) {
        SceneAccess::MarkLayoutDirty(*this);
    }
    m_anchoredPosition = value;
    m_syncedLocal = {local.x, local.y};
    m_synced = true;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    if (value == m_anchorMin) return;
    Rect parent;
    SetAnchorsWithin(TryGetParentRect(parent) ? &parent : nullptr, value, m_anchorMax);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (value == m_anchorMax) return;
    Rect parent;
    SetAnchorsWithin(TryGetParentRect(parent) ? &parent : nullptr, m_anchorMin, value);
}

void RectTransform::SetAnchorsWithin(const Rect* parent, Vector2 min, Vector2 max) {
    // One catch-up before either anchor moves, then the anchored position kept: what setting the
    // two one after the other leaves (the second catch-up finds the first one's result in step).
    if (min == m_anchorMin && max == m_anchorMax) return;
    // Must run while the old anchors are in place, otherwise a pending transform move would be
    // measured from the new reference point.
    const Vector2 anchored = AnchoredPositionWithin(parent);
    m_anchorMin = min;
    m_anchorMax = max;
    SceneAccess::MarkLayoutDirty(*this);
    SetAnchoredPositionWithin(parent, anchored);
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == m_pivot) return;
    Rect parent;
    const Rect* within = TryGetParentRect(parent) ? &parent : nullptr;
    const Vector2 anchored = AnchoredPositionWithin(within);
    // With coinciding anchors the reference point does not depend on the pivot, so the object
    // stays put and its rectangle shifts around it: at width 100, going from pivot 0 to 1 moves
    // the left edge from 0 to -100.
    m_pivot = value;
    SceneAccess::MarkLayoutDirty(*this);
    SetAnchoredPositionWithin(within, anchored);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == m_sizeDelta) return;
    // The object's own size plays no part in its reference point, so its position needs no update;
    // children measured against it catch up at their next sync.
    m_sizeDelta = value;
    SceneAccess::MarkLayoutDirty(*this);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentSize();
    Vector2 sizeDelta = m_sizeDelta;
    if (axis == Axis::Horizontal) {
        // Solves the size formula for the size delta: a size of 600 in a parent 800 wide with
        // anchors 0 to 1 needs -200.
        sizeDelta.x = size - parent.x * (m_anchorMax.x - m_anchorMin.x);
    } else {
        sizeDelta.y = size - parent.y * (m_anchorMax.y - m_anchorMin.y);
    }
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool farEdge = edge == Edge::Right || edge == Edge::Top;
    const float anchor = farEdge ? 1.0F : 0.0F;
    // Supplies the value kept on the other axis, and takes in any pending transform move before
    // the anchors change.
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
    SceneAccess::MarkLayoutDirty(*this);
    if (horizontal) {
        m_sizeDelta.x = size;
        // The pivot's distance from the edge: inset 10, size 100 and pivot 0.5 give 60 from the
        // left edge or -60 from the right one.
        anchored.x = farEdge ? -inset - size * (1.0F - m_pivot.x) : inset + size * m_pivot.x;
    } else {
        m_sizeDelta.y = size;
        anchored.y = farEdge ? -inset - size * (1.0F - m_pivot.y) : inset + size * m_pivot.y;
    }
    SetAnchoredPosition(anchored);
}

Rect RectTransform::RectIn(const GameObject* ancestor) const {
    // The rectangles from this one up to `ancestor` catch up first, top-down, each with its
    // parent's rectangle handed on from the one above.
    std::vector<const RectTransform*> chain;
    for (const GameObject* at = &GetGameObject(); at && at != ancestor; at = at->Parent()) {
        chain.push_back(Detail::FirstComponentOrNull<RectTransform>(*at));
    }
    // Happens when the ancestor is this object itself.
    if (chain.empty()) return GetRect();  // in its own space
    Rect parent;
    bool hasParent = chain.back() && chain.back()->TryGetParentRect(parent);
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        const RectTransform* rect = *at;
        if (!rect) {
            // The next rectangle down has a parent without one, so it is measured against null.
            hasParent = false;
            continue;
        }
        const Rect* within = hasParent ? &parent : nullptr;
        rect->SyncWithin(within);
        parent = rect->GetRectWithin(within);
        hasParent = true;
    }
    Rect r = parent;  // this one's, the last of the chain
    const GameObject* at = &GetGameObject();
    // With a null ancestor the conversion stops after one step, in the parent's space, although
    // the catch-up above ran to the top of the tree.
    const GameObject* stop = ancestor ? ancestor : at->Parent();
    while (at && at != stop) {
        const Transform& t = at->GetTransform();
        // Scale applies about the pivot before the move: x -50 and width 100 at scale 2 and
        // position 200 become x 100 and width 200.
        r = {t.localPosition.x + r.x * t.localScale.x, t.localPosition.y + r.y * t.localScale.y, r.width * t.localScale.x,
             r.height * t.localScale.y};
        at = at->Parent();
    }
    return r;
}

Vector3 RectTransform::LocalPosition() const {
    // The stored position may lag behind a parent that has changed size.
    Sync();
    return GetGameObject().GetTransform().localPosition;
}
void RectTransform::SetLocalPosition(Vector3 position) {
    GetGameObject().GetTransform().localPosition = position;
    Sync();
    SceneAccess::MarkLayoutDirty(*this);
}
Vector3 RectTransform::LocalScale() const { return GetGameObject().GetTransform().localScale; }
void RectTransform::SetLocalScale(Vector3 scale) {
    Vector3& own = GetGameObject().GetTransform().localScale;
    // Scale does not enter the size or anchor arithmetic, so no sync is needed here.
    if (own.x == scale.x && own.y == scale.y && own.z == scale.z) return;
    own = scale;
    SceneAccess::MarkLayoutDirty(*this);
}

}  // namespace Engine
