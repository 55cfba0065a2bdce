#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace Engine {
namespace {

float Component2(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Component3(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }

bool IgnoresLayout(const GameObject& object) {
    for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
        if (element->Enabled() && element->IgnoreLayout()) return true;
    }
    return false;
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

void SetChildAlongAxis(RectTransform& rect, int axis, float pos, const float* size, float scaleFactor) {
    // The child is anchored to the parent's top-left corner; the layout writes its position (and
    // size when it controls it) along this axis.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    Vector2 sizeDelta = rect.SizeDelta();
    if (size) {
        (axis == 0 ? sizeDelta.x : sizeDelta.y) = *size;
        rect.SetSizeDelta(sizeDelta);
    }
    const float extent = axis == 0 ? sizeDelta.x : sizeDelta.y;
    Vector2 anchored = rect.AnchoredPosition();
    if (axis == 0) {
        anchored.x = pos + extent * rect.Pivot().x * scaleFactor;
    } else {
        anchored.y = -pos - extent * (1.0F - rect.Pivot().y) * scaleFactor;
    }
    rect.SetAnchoredPosition(anchored);
}

}  // namespace

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Children() const {
    std::vector<RectTransform*> result;
    for (GameObject* child : GetGameObject().Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroyRequested()) continue;
        auto* rect = child->GetComponent<RectTransform>();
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

float HorizontalOrVerticalLayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + (axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
    const auto* rect = GetComponent<RectTransform>();
    const float available = rect ? Component2(rect->Size(), axis) : 0.0F;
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
    const auto* own = GetComponent<RectTransform>();
    if (!own) return;
    const float size = Component2(own->Size(), axis);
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
            const float start = StartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(*child, axis, start, &required, scale);
            } else {
                const float offsetInCell = (required - Component2(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell, nullptr, scale);
            }
        }
        return;
    }

    float pos = axis == 0 ? m_padding.left : m_padding.top;
    float flexibleMultiplier = 0;
    const float surplus = size - m_totalPreferred[axis];
    if (surplus > 0) {
        if (m_totalFlexible[axis] == 0) {
            pos = StartOffset(axis, m_totalPreferred[axis] - padding);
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
            SetChildAlongAxis(*child, axis, pos, &childSize, scale);
        } else {
            const float offsetInCell = (childSize - Component2(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell, nullptr, scale);
        }
        pos += childSize * scale + m_spacing;
    }
}

void ContentSizeFitter::SetLayout(int axis) {
    auto* rect = GetComponent<RectTransform>();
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
    for (const auto* group : object.GetComponents<HorizontalOrVerticalLayoutGroup>()) {
        if (!group->Enabled()) continue;
        base.min = std::max(base.min, group->MinSize(axis));
        base.preferred = std::max(base.preferred, group->PreferredSize(axis));
        base.flexible = std::max(base.flexible, group->FlexibleSize(axis));
    }
    for (const auto* image : object.GetComponents<Image>()) {
        if (!image->Enabled()) continue;
        base.preferred = std::max(base.preferred, Component2(image->PreferredSize(), axis));
    }
    for (const auto* element : object.GetComponents<LayoutElement>()) {
        if (!element->Enabled()) continue;
        const float min = axis == 0 ? element->MinWidth() : element->MinHeight();
        const float preferred = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        const float flexible = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
        if (min >= 0) base.min = min;
        if (preferred >= 0) base.preferred = preferred;
        if (flexible >= 0) base.flexible = flexible;
    }
    base.preferred = std::max(base.min, base.preferred);
    return base;
}

namespace {

void CalculateInputs(RectTransform& rect, int axis) {
    for (GameObject* child : rect.GetGameObject().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (auto* childRect = child->GetComponent<RectTransform>()) CalculateInputs(*childRect, axis);
    }
    for (auto* group : rect.GetGameObject().GetComponents<HorizontalOrVerticalLayoutGroup>()) {
        if (group->Enabled()) group->CalculateLayoutInput(axis);
    }
}

void ApplyLayout(RectTransform& rect, int axis) {
    for (auto* fitter : rect.GetGameObject().GetComponents<ContentSizeFitter>()) {
        if (fitter->Enabled()) fitter->SetLayout(axis);
    }
    for (auto* group : rect.GetGameObject().GetComponents<HorizontalOrVerticalLayoutGroup>()) {
        if (group->Enabled()) group->SetLayout(axis);
    }
    for (GameObject* child : rect.GetGameObject().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (auto* childRect = child->GetComponent<RectTransform>()) ApplyLayout(*childRect, axis);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    RectTransform::SyncTree(root.GetGameObject());
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        ApplyLayout(root, axis);
    }
    // Rectangles outside the groups follow the sizes the fitters and groups just set.
    RectTransform::SyncTree(root.GetGameObject());
}

}  // namespace Engine
