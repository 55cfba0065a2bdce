#pragma once
// Layout rectangles of UI objects: anchors in the parent's rectangle, a pivot and a size delta.

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The rectangle of a UI object within its parent's rectangle.
///
/// The anchors (0..1 in the parent rectangle) and the size delta give the size: size = parent size
/// × (anchorMax − anchorMin) + sizeDelta. The anchored position is the pivot's offset from the
/// anchor reference point (the anchors' box interpolated at the pivot).
///
/// The scene object's local position and the anchored position are kept in step: code that moves
/// the object through its transform moves the rectangle (the anchored position follows at the
/// next read), and when the parent's rectangle changes size the anchored position stays and the
/// local position follows the anchors. That catch-up happens whenever the rectangle is read or set
/// through this component, and for a whole tree at every layout rebuild (below a root canvas, in
/// every frame in which something there changed); code reading the transform directly right after
/// resizing a parent calls `Sync`. Every setter that changes something marks the layout dirty
/// (`SceneAccess::MarkLayoutDirty`); a write to the transform itself does not.
/// An object whose parent has no rectangle measures against a parent of size 0. No rotation is
/// taken into account.
class RectTransform : public Component {
public:
    ENGINE_CLONEABLE(RectTransform)

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    [[nodiscard]] Vector2 AnchorMin() const { return m_anchorMin; }
    [[nodiscard]] Vector2 AnchorMax() const { return m_anchorMax; }
    [[nodiscard]] Vector2 Pivot() const { return m_pivot; }
    [[nodiscard]] Vector2 SizeDelta() const { return m_sizeDelta; }
    /// Changing anchors or pivot keeps the anchored position (the object moves with its anchors).
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);

    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);

    /// The rectangle in local space: its lower-left corner relative to the pivot, and its size.
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] Vector2 Size() const;
    [[nodiscard]] float Width() const { return Size().x; }
    [[nodiscard]] float Height() const { return Size().y; }
    /// Size of the parent's rectangle ((0, 0) without a parent rectangle).
    [[nodiscard]] Vector2 ParentSize() const;
    [[nodiscard]] RectTransform* ParentRect() const;

    /// Makes the size along the axis `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one edge of the parent, `inset` away from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The rectangle in the space of `ancestor` (a scene object above this one, or this one's
    /// parent when null): local positions and scales are accumulated up the tree.
    [[nodiscard]] Rect RectIn(const GameObject* ancestor) const;

    /// The object's local position and scale (shortcuts to the scene object's transform).
    [[nodiscard]] Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    [[nodiscard]] Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale);

    /// Brings the local position and the anchored position in step (see the class comment).
    void Sync() const;
    /// `Sync` for every rectangle of a tree, each measured against its parent's rectangle as the
    /// walk passes it down (one visit per object, however deep the tree).
    static void SyncTree(const GameObject& root);

    /// The rectangle of a scene object, or null.
    [[nodiscard]] static RectTransform* Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }

    // Within a known parent rectangle ----------------------------------------------------------------
    //
    // The reads and writes above measure against the parent's rectangle, which they resolve by
    // walking up to the top of the tree of rectangles. Passes that walk a tree top-down already
    // know each parent's rectangle and hand it in: `parent` is the parent's `GetRect()`, or null
    // when the parent has no rectangle. Given the rectangle the walk-up would find, these answer
    // and change exactly what the forms above do.

    /// The parent's rectangle for the forms below (false: the parent has none).
    [[nodiscard]] bool TryGetParentRect(Rect& parent) const;
    [[nodiscard]] Vector2 SizeWithin(const Rect* parent) const;
    [[nodiscard]] Rect GetRectWithin(const Rect* parent) const;
    void SyncWithin(const Rect* parent) const;
    [[nodiscard]] Vector2 AnchoredPositionWithin(const Rect* parent) const;
    void SetAnchoredPositionWithin(const Rect* parent, Vector2 value);
    /// `SetAnchorMin(min)` then `SetAnchorMax(max)`.
    void SetAnchorsWithin(const Rect* parent, Vector2 min, Vector2 max);

private:
    [[nodiscard]] Vector2 AnchorReferenceWithin(const Rect* parent) const;
    [[nodiscard]] Rect RectOfSize(Vector2 size) const;

    Vector2 m_anchorMin{0.5F, 0.5F};
    Vector2 m_anchorMax{0.5F, 0.5F};
    Vector2 m_pivot{0.5F, 0.5F};
    Vector2 m_sizeDelta{100.0F, 100.0F};
    // The anchored position and the local position it was last in step with.
    mutable Vector2 m_anchoredPosition{};
    mutable Vector2 m_syncedLocal{};
    mutable bool m_synced = false;
};

}  // namespace Engine
