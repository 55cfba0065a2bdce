#pragma once
// Automatic layout: layout elements, horizontal and vertical layout groups, content size fitters,
// and the rebuild that applies them.

#include "engine/scene/SceneAccess.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

/// Padding inside a layout group, in units.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    [[nodiscard]] float Horizontal() const { return left + right; }
    [[nodiscard]] float Vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

namespace Detail {
/// A layout setting's setter: a change marks the layout of the component's object dirty.
template <typename T>
void SetLayoutField(const Component& owner, T& field, T value) {
    if (field == value) return;
    field = value;
    SceneAccess::MarkLayoutDirty(owner);
}
}  // namespace Detail

/// Per-child layout settings. A negative size means "not set". `ignoreLayout` takes the object out
/// of its parent group's layout entirely (it keeps its own rectangle).
class LayoutElement : public Component {
public:
    ENGINE_CLONEABLE(LayoutElement)

    [[nodiscard]] bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value) { Detail::SetLayoutField(*this, m_ignoreLayout, value); }
    [[nodiscard]] float MinWidth() const { return m_minWidth; }
    void SetMinWidth(float v) { Detail::SetLayoutField(*this, m_minWidth, v); }
    [[nodiscard]] float MinHeight() const { return m_minHeight; }
    void SetMinHeight(float v) { Detail::SetLayoutField(*this, m_minHeight, v); }
    [[nodiscard]] float PreferredWidth() const { return m_preferredWidth; }
    void SetPreferredWidth(float v) { Detail::SetLayoutField(*this, m_preferredWidth, v); }
    [[nodiscard]] float PreferredHeight() const { return m_preferredHeight; }
    void SetPreferredHeight(float v) { Detail::SetLayoutField(*this, m_preferredHeight, v); }
    [[nodiscard]] float FlexibleWidth() const { return m_flexibleWidth; }
    void SetFlexibleWidth(float v) { Detail::SetLayoutField(*this, m_flexibleWidth, v); }
    [[nodiscard]] float FlexibleHeight() const { return m_flexibleHeight; }
    void SetFlexibleHeight(float v) { Detail::SetLayoutField(*this, m_flexibleHeight, v); }

private:
    bool m_ignoreLayout = false;
    float m_minWidth = -1;
    float m_minHeight = -1;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
    float m_flexibleWidth = -1;
    float m_flexibleHeight = -1;
};

/// Lays out its active children in child order along one axis (horizontal or vertical), with
/// padding, spacing and child alignment. Inactive children, children without a rectangle and
/// children whose layout element ignores layout take no room.
///
/// Along the axis a child gets its own size, or, with `childControl` for that axis, a size between
/// its minimum and preferred sizes (from its layout element or its own layout group) plus a share
/// of the surplus by flexible size (`childForceExpand` makes every child flexible). The group's own
/// minimum and preferred sizes (padding + children + spacing) drive content size fitters.
class HorizontalOrVerticalLayoutGroup : public Component {
public:
    [[nodiscard]] bool IsVertical() const { return m_vertical; }
    [[nodiscard]] const RectOffset& Padding() const { return m_padding; }
    void SetPadding(RectOffset padding) { Detail::SetLayoutField(*this, m_padding, padding); }
    [[nodiscard]] float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { Detail::SetLayoutField(*this, m_spacing, spacing); }
    [[nodiscard]] TextAnchor ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Detail::SetLayoutField(*this, m_childAlignment, alignment); }
    [[nodiscard]] bool ReverseArrangement() const { return m_reverse; }
    void SetReverseArrangement(bool value) { Detail::SetLayoutField(*this, m_reverse, value); }
    [[nodiscard]] bool ChildControlWidth() const { return m_controlWidth; }
    void SetChildControlWidth(bool value) { Detail::SetLayoutField(*this, m_controlWidth, value); }
    [[nodiscard]] bool ChildControlHeight() const { return m_controlHeight; }
    void SetChildControlHeight(bool value) { Detail::SetLayoutField(*this, m_controlHeight, value); }
    [[nodiscard]] bool ChildForceExpandWidth() const { return m_expandWidth; }
    void SetChildForceExpandWidth(bool value) { Detail::SetLayoutField(*this, m_expandWidth, value); }
    [[nodiscard]] bool ChildForceExpandHeight() const { return m_expandHeight; }
    void SetChildForceExpandHeight(bool value) { Detail::SetLayoutField(*this, m_expandHeight, value); }
    [[nodiscard]] bool ChildScaleWidth() const { return m_scaleWidth; }
    void SetChildScaleWidth(bool value) { Detail::SetLayoutField(*this, m_scaleWidth, value); }
    [[nodiscard]] bool ChildScaleHeight() const { return m_scaleHeight; }
    void SetChildScaleHeight(bool value) { Detail::SetLayoutField(*this, m_scaleHeight, value); }

    /// Sizes from the last calculation (`LayoutRebuilder` computes them).
    [[nodiscard]] float MinSize(int axis) const { return m_totalMin[axis]; }
    [[nodiscard]] float PreferredSize(int axis) const { return m_totalPreferred[axis]; }
    [[nodiscard]] float FlexibleSize(int axis) const { return m_totalFlexible[axis]; }

    /// Computes this group's sizes along `axis` from its children (their own sizes must be known).
    void CalculateLayoutInput(int axis);
    /// Places and sizes the children along `axis`.
    void SetLayout(int axis);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    [[nodiscard]] std::vector<RectTransform*> Children() const;
    [[nodiscard]] float StartOffset(int axis, float available, float requiredWithoutPadding) const;
    [[nodiscard]] float AlignmentOnAxis(int axis) const;

    bool m_vertical;
    RectOffset m_padding;
    float m_spacing = 0;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    bool m_reverse = false;
    bool m_controlWidth = true;
    bool m_controlHeight = true;
    bool m_expandWidth = true;
    bool m_expandHeight = true;
    bool m_scaleWidth = false;
    bool m_scaleHeight = false;
    float m_totalMin[2] = {0, 0};
    float m_totalPreferred[2] = {0, 0};
    float m_totalFlexible[2] = {0, 0};
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    ENGINE_CLONEABLE(HorizontalLayoutGroup)
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    ENGINE_CLONEABLE(VerticalLayoutGroup)
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

/// Sizes its own rectangle to the minimum or preferred size of its object's layout (group).
class ContentSizeFitter : public Component {
public:
    ENGINE_CLONEABLE(ContentSizeFitter)

    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    [[nodiscard]] FitMode HorizontalFit() const { return m_fit[0]; }
    void SetHorizontalFit(FitMode mode) { Detail::SetLayoutField(*this, m_fit[0], mode); }
    [[nodiscard]] FitMode VerticalFit() const { return m_fit[1]; }
    void SetVerticalFit(FitMode mode) { Detail::SetLayoutField(*this, m_fit[1], mode); }

    void SetLayout(int axis);

private:
    FitMode m_fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

/// Layout sizes of one rectangle as its parent's layout group sees them.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class LayoutUtility final {
public:
    /// The minimum, preferred and flexible size of a rectangle along `axis`: from its layout
    /// element where set, else from its own layout group, else 0 (flexible −1 counts as 0).
    [[nodiscard]] static LayoutSizes GetSizes(const RectTransform& rect, int axis);
};

/// Applies the layout of a subtree at once: for the horizontal axis, then the vertical, the sizes
/// are computed bottom-up and the fitters and groups applied top-down. The subtree's root is then
/// marked dirty, so that the layouts above it take up its new sizes.
class LayoutRebuilder final {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Engine
