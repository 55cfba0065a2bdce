#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/ComponentLookup.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

using Detail::FirstComponentOrNull;
using Detail::ForEachComponent;

float Component2(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Component3(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }

bool IgnoresLayout(const GameObject& object) {
    bool ignores = false;
    ForEachComponent<LayoutElement>(object, [&](const LayoutElement& element) {
        ignores = ignores || (element.Enabled() && element.IgnoreLayout());
    });
    return ignores;
}

struct ChildSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

ChildSizes GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand) {
    ChildSizes sizes;
    if (!controlSize) {
        sizes.min = Component2(child.SizeDelta(), axis);
        sizes.preferred = sizes.min;
        sizes.flexible = 0;
    } else {
        const LayoutSizes layout = LayoutUtility::GetSizes(child, axis);
        sizes.min = layout.min;
        sizes.preferred = layout.preferred;
        sizes.flexible = layout.flexible;
    }
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0F);
    return sizes;
}

void SetChildAlongAxis(RectTransform& rect, const Rect& parent, int axis, float pos, const float* size, float scaleFactor) {
    // The child is anchored to the parent's top-left corner; the layout writes its position (and
    // size when it controls it) along this axis.
    rect.SetAnchorsWithin(&parent, {0, 1}, {0, 1});
    Vector2 sizeDelta = rect.SizeDelta();
    if (size) {
        (axis == 0 ? sizeDelta.x : sizeDelta.y) = *size;
        rect.SetSizeDelta(sizeDelta);
    }
    const float extent = axis == 0 ? sizeDelta.x : sizeDelta.y;
    Vector2 anchored = rect.AnchoredPositionWithin(&parent);
    if (axis == 0) {
        anchored.x = pos + extent * rect.Pivot().x * scaleFactor;
    } else {
        anchored.y = -pos - extent * (1.0F - rect.Pivot().y) * scaleFactor;
    }
    rect.SetAnchoredPositionWithin(&parent, anchored);
}

}  // namespace

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Children() const {
    std::vector<RectTransform*> result;
    // A child is active in the hierarchy when this object is and it is itself.
    if (!GetGameObject().ActiveInHierarchy()) return result;
    for (GameObject* child : GetGameObject().Children()) {
        if (!SceneAccess::SelfActive(*child) || child->IsDestroyRequested()) continue;
        auto* rect = FirstComponentOrNull<RectTransform>(*child);
        if (!rect || IgnoresLayout(*child)) continue;
        result.push_back(rect);
    }
    if (m_reverse) std::reverse(result.begin(), result.end());
    return result;
}

float HorizontalOrVerticalLayoutGroup::AlignmentOnAxis(int axis) const {
    const int alignment = static_cast<int>(m_childAlignment);
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5F : static_cast<float>(alignment / 3) * 0.5F;
}

float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float available, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + (axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
    return (axis == 0 ? m_padding.left : m_padding.top) + (available - required) * AlignmentOnAxis(axis);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const float padding = axis == 0 ? m_padding.Horizontal() : m_padding.Vertical();
    const bool control = axis == 0 ? m_controlWidth : m_controlHeight;
    const bool useScale = axis == 0 ? m_scaleWidth : m_scaleHeight;
    const bool expand = axis == 0 ? m_expandWidth : m_expandHeight;
    const bool acrossAxis = m_vertical ^ (axis == 1);
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    const auto children = Children();
    for (RectTransform* child : children) {
        ChildSizes sizes = GetChildSizes(*child, axis, control, expand);
        if (useScale) {
            const float scale = Component3(child->LocalScale(), axis);
            sizes.min *= scale;
            sizes.preferred *= scale;
            sizes.flexible *= scale;
        }
        if (acrossAxis) {
            totalMin = std::max(sizes.min + padding, totalMin);
            totalPreferred = std::max(sizes.preferred + padding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + m_spacing;
            totalPreferred += sizes.preferred + m_spacing;
            totalFlexible += sizes.flexible;
        }
    }
    if (!acrossAxis && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = std::max(totalMin, totalPreferred);
    m_totalFlexible[axis] = totalFlexible;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const auto* own = FirstComponentOrNull<RectTransform>(GetGameObject());
    if (!own) return;
    // The children's parent rectangle, resolved once for all of them.
    const Rect ownRect = own->GetRect();
    const float size = axis == 0 ? ownRect.width : ownRect.height;
    const float padding = axis == 0 ? m_padding.Horizontal() : m_padding.Vertical();
    const bool control = axis == 0 ? m_controlWidth : m_controlHeight;
    const bool useScale = axis == 0 ? m_scaleWidth : m_scaleHeight;
    const bool expand = axis == 0 ? m_expandWidth : m_expandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool acrossAxis = m_vertical ^ (axis == 1);
    const auto children = Children();

    if (acrossAxis) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            const ChildSizes sizes = GetChildSizes(*child, axis, control, expand);
            const float scale = useScale ? Component3(child->LocalScale(), axis) : 1.0F;
            const float upper = sizes.flexible > 0 ? size : sizes.preferred;
            const float required = std::clamp(inner, sizes.min, std::max(sizes.min, upper));
            const float start = StartOffset(axis, size, required * scale);
            if (control) {
                SetChildAlongAxis(*child, ownRect, axis, start, &required, scale);
            } else {
                const float offsetInCell = (required - Component2(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, ownRect, axis, start + offsetInCell, nullptr, scale);
            }
        }
        return;
    }

    float pos = axis == 0 ? m_padding.left : m_padding.top;
    float flexibleMultiplier = 0;
    const float surplus = size - m_totalPreferred[axis];
    if (surplus > 0) {
        if (m_totalFlexible[axis] == 0) {
            pos = StartOffset(axis, size, m_totalPreferred[axis] - padding);
        } else if (m_totalFlexible[axis] > 0) {
            flexibleMultiplier = surplus / m_totalFlexible[axis];
        }
    }
    float minMaxLerp = 0;
    if (m_totalMin[axis] != m_totalPreferred[axis]) {
        minMaxLerp = std::clamp((size - m_totalMin[axis]) / (m_totalPreferred[axis] - m_totalMin[axis]), 0.0F, 1.0F);
    }
    for (RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis, control, expand);
        const float scale = useScale ? Component3(child->LocalScale(), axis) : 1.0F;
        float childSize = sizes.min + (sizes.preferred - sizes.min) * minMaxLerp;
        childSize += sizes.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, ownRect, axis, pos, &childSize, scale);
        } else {
            const float offsetInCell = (childSize - Component2(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, ownRect, axis, pos + offsetInCell, nullptr, scale);
        }
        pos += childSize * scale + m_spacing;
    }
}

void ContentSizeFitter::SetLayout(int axis) {
    auto* rect = FirstComponentOrNull<RectTransform>(GetGameObject());
    if (!rect || m_fit[axis] == FitMode::Unconstrained) return;
    const LayoutSizes sizes = LayoutUtility::GetSizes(*rect, axis);
    const float size = m_fit[axis] == FitMode::MinSize ? sizes.min : sizes.preferred;
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    // Layout elements that set a value win over what groups and images report; among the latter
    // the largest value counts.
    LayoutSizes base;
    const GameObject& object = rect.GetGameObject();
    ForEachComponent<HorizontalOrVerticalLayoutGroup>(object, [&](const HorizontalOrVerticalLayoutGroup& group) {
        if (!group.Enabled()) return;
        base.min = std::max(base.min, group.MinSize(axis));
        base.preferred = std::max(base.preferred, group.PreferredSize(axis));
        base.flexible = std::max(base.flexible, group.FlexibleSize(axis));
    });
    ForEachComponent<Image>(object, [&](const Image& image) {
        if (!image.Enabled()) return;
        base.preferred = std::max(base.preferred, Component2(image.PreferredSize(), axis));
    });
    ForEachComponent<LayoutElement>(object, [&](const LayoutElement& element) {
        if (!element.Enabled()) return;
        const float min = axis == 0 ? element.MinWidth() : element.MinHeight();
        const float preferred = axis == 0 ? element.PreferredWidth() : element.PreferredHeight();
        const float flexible = axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight();
        if (min >= 0) base.min = min;
        if (preferred >= 0) base.preferred = preferred;
        if (flexible >= 0) base.flexible = flexible;
    });
    base.preferred = std::max(base.min, base.preferred);
    return base;
}

namespace {

bool HasLayoutWork(const GameObject& object) {
    bool found = false;
    ForEachComponent<HorizontalOrVerticalLayoutGroup>(object, [&](const HorizontalOrVerticalLayoutGroup&) { found = true; });
    if (!found) ForEachComponent<ContentSizeFitter>(object, [&](const ContentSizeFitter&) { found = true; });
    return found;
}

/// One walk of the tree, in child order: every rectangle (the catch-up of `RectTransform::SyncTree`
/// visits them all), and the objects with a group or a fitter that the layout reaches: the root,
/// and below it active objects with a rectangle whose parent it reaches. Each rectangle is measured
/// against its parent's, handed down by the walk.
struct LayoutWalk {
    struct Entry {
        const RectTransform* rect;
        int parent;  // the entry of the parent's rectangle, or one of the two below
    };
    static constexpr int kNoParent = -1;    // the parent has no rectangle
    static constexpr int kRootParent = -2;  // the root's parent (the pass changes nothing there)
    std::vector<Entry> rects;
    std::vector<GameObject*> laidOut;

    void Visit(GameObject& object, const RectTransform* rect, const Rect* parentRect, int parentEntry, bool reached,
               bool active) {
        Rect own;
        int entry = kNoParent;
        if (rect) {
            rect->SyncWithin(parentRect);
            own = rect->GetRectWithin(parentRect);
            entry = static_cast<int>(rects.size());
            rects.push_back({rect, parentEntry});
        }
        if (reached && HasLayoutWork(object)) laidOut.push_back(&object);
        for (GameObject* child : object.Children()) {
            const RectTransform* childRect = FirstComponentOrNull<RectTransform>(*child);
            const bool childActive = active && SceneAccess::SelfActive(*child);
            Visit(*child, childRect, rect ? &own : nullptr, entry, reached && childActive && childRect != nullptr,
                  childActive);
        }
    }

    /// The catch-up again after the layout changed sizes: parents come before their children in
    /// the walk's order, so one pass in that order measures every rectangle against its parent's
    /// new rectangle.
    void SyncAgain(const Rect* rootParent) const {
        std::vector<Rect> resolved(rects.size());
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Entry& at = rects[i];
            const Rect* parent = at.parent == kRootParent ? rootParent
                                 : at.parent == kNoParent ? nullptr
                                                          : &resolved[static_cast<std::size_t>(at.parent)];
            at.rect->SyncWithin(parent);
            resolved[i] = at.rect->GetRectWithin(parent);
        }
    }
};

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // The pass's own writes are its result, not changes to lay out again.
    const bool marks = SceneAccess::SetLayoutMarks(false);
    // The tree walk syncs the rectangles (they must be in step before sizes are read) and finds
    // the few objects the layout has work on; the passes then touch only those.
    LayoutWalk walk;
    GameObject& rootObject = root.GetGameObject();
    // The layout changes nothing above the root: its parent's rectangle holds for both catch-ups.
    Rect rootParent;
    const Rect* rootWithin = root.TryGetParentRect(rootParent) ? &rootParent : nullptr;
    walk.Visit(rootObject, FirstComponentOrNull<RectTransform>(rootObject), rootWithin, LayoutWalk::kRootParent, true,
               rootObject.ActiveInHierarchy());
    for (int axis = 0; axis < 2; ++axis) {
        // Sizes bottom-up: every object after its descendants (the walk's order, reversed).
        for (auto at = walk.laidOut.rbegin(); at != walk.laidOut.rend(); ++at) {
            ForEachComponent<HorizontalOrVerticalLayoutGroup>(**at, [&](HorizontalOrVerticalLayoutGroup& group) {
                if (group.Enabled()) group.CalculateLayoutInput(axis);
            });
        }
        // Then top-down: an object's fitters, then its groups, before its descendants.
        for (GameObject* object : walk.laidOut) {
            ForEachComponent<ContentSizeFitter>(*object, [&](ContentSizeFitter& fitter) {
                if (fitter.Enabled()) fitter.SetLayout(axis);
            });
            ForEachComponent<HorizontalOrVerticalLayoutGroup>(*object, [&](HorizontalOrVerticalLayoutGroup& group) {
                if (group.Enabled()) group.SetLayout(axis);
            });
        }
    }
    // Rectangles outside the groups follow the sizes the fitters and groups just set.
    walk.SyncAgain(rootWithin);
    (void)SceneAccess::SetLayoutMarks(marks);
    // What this pass sized reaches the layouts above it (a root canvas's next pass).
    SceneAccess::MarkLayoutDirty(rootObject);
}

}  // namespace Engine
