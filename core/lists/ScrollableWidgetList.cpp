/*
 * Holds the parts of the list that do not depend on the model or widget type. The axis functions
 * let the template work with one size and one position for both directions. The pinned row is
 * built in two stages: BuildPinnedHolder copies the container, the template then looks for its
 * widget in that copy, and FinishPinnedRow prepares the widget found. It starts hidden, and
 * UpdateMyView later drives its alpha, scale and shadow.
 */
#include "core/lists/ScrollableWidgetList.h"

#include "engine/Log.h"
#include "engine/ui/Layout.h"

namespace Varko::Framework::Detail {

namespace {
Engine::RectTransform::Axis AxisOf(bool vertical) {
    return vertical ? Engine::RectTransform::Axis::Vertical : Engine::RectTransform::Axis::Horizontal;
}

// Reuses a layout element the object already has, so the flag lands on the existing one instead of
// a second component.
Engine::LayoutElement& IgnoredByLayout(Engine::GameObject& object) {
    auto* element = object.GetComponent<Engine::LayoutElement>();
    if (!element) element = object.AddComponent<Engine::LayoutElement>();
    element->SetIgnoreLayout(true);
    return *element;
}
}  // namespace

float AxisSize(const Engine::RectTransform& rect, bool vertical) { return vertical ? rect.Height() : rect.Width(); }

void SetAxisSize(Engine::RectTransform& rect, bool vertical, float size) {
    rect.SetSizeWithCurrentAnchors(AxisOf(vertical), size);
}

void SetCrossScale(Engine::GameObject& object, bool vertical, float scale) {
    auto& localScale = object.GetTransform().localScale;
    (vertical ? localScale.x : localScale.y) = scale;
}

float AxisPosition(const Engine::GameObject& object, bool vertical) {
    const auto& position = object.GetTransform().localPosition;
    // Content pulled 120 to the left has local x -120 and gives 120, the same sign as vertical
    // content moved up by 120.
    return vertical ? position.y : -position.x;
}

void SetAxisPosition(Engine::GameObject& object, bool vertical, float value) {
    auto& position = object.GetTransform().localPosition;
    if (vertical) {
        position.y = value;
    } else {
        position.x = -value;
    }
}

Engine::RectTransform* MakeRect(const std::string& name) {
    auto* object = Engine::GameObject::Create(name);
    object->SetHideFlags(Engine::HideFlags::DontSave);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetPivot({0, 1});
    return rect;
}

Engine::RectTransform* ScrollViewRect(const Engine::ScrollRect& scroll) {
    return scroll.GetComponent<Engine::RectTransform>();
}
Engine::RectTransform* ScrollContent(const Engine::ScrollRect& scroll) { return scroll.Content(); }
Engine::RectTransform* ScrollViewport(const Engine::ScrollRect& scroll) { return scroll.ViewRect(); }
bool ScrollIsVertical(const Engine::ScrollRect& scroll) { return scroll.Vertical(); }

float NormalizedPosition(const Engine::ScrollRect& scroll, bool vertical) {
    return vertical ? scroll.VerticalNormalizedPosition() : scroll.HorizontalNormalizedPosition();
}

// The value is passed on unchanged, so callers turn it round for a vertical list: an offset of
// 0.25 from the start is handed in as 0.75.
void SetNormalizedPosition(Engine::ScrollRect& scroll, bool vertical, float value) {
    if (vertical) {
        scroll.SetVerticalNormalizedPosition(value);
    } else {
        scroll.SetHorizontalNormalizedPosition(value);
    }
}

Engine::SubscriptionId AddPositionListener(Engine::ScrollRect& scroll, std::function<void()> listener) {
    // The reported position is dropped; the listener reads the current one from the scroll view
    // itself.
    return scroll.OnValueChanged().AddListener([listener = std::move(listener)](Engine::Vector2) { listener(); });
}

void RemovePositionListener(Engine::ScrollRect& scroll, Engine::SubscriptionId id) {
    scroll.OnValueChanged().RemoveListener(id);
}

void RebuildScrollLayout(Engine::ScrollRect& scroll) {
    // The scroll view has no rectangles of its own to refresh: it measures content and view
    // whenever it is asked.
    if (auto* content = scroll.Content()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

PinnedHolder BuildPinnedHolder(const ScrollableWidgetListBehaviour& behaviour, Engine::ScrollRect& scroll,
                               bool vertical) {
    PinnedHolder holder;
    const auto* container = behaviour.itemContainer.Get();
    Engine::RectTransform* viewport = scroll.ViewRect();
    // An empty holder tells the caller to go on without a pinned row.
    if (!container || !viewport) return holder;

    // 1: a copy of the container with what it holds now (the template row), over the rows
    Engine::GameObject* copy = Engine::Object::Instantiate(container->GetGameObject(), &viewport->GetGameObject());
    if (!copy) return holder;
    copy->SetName("my");
    // Keeps a layout group on the parent from moving the holder away from the edge it is anchored
    // to below.
    IgnoredByLayout(*copy);

    // 2: its padding leaves room after the row and lines it up with the content's own padding
    auto* layout = copy->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>();
    const Engine::RectTransform* content = scroll.Content();
    // Null when the container is the content itself: the copy already carries that padding, and
    // adding it again would count it twice.
    const auto* contentLayout =
        content && content != Engine::RectTransform::Of(container->GetGameObject())
            ? content->GetGameObject().GetComponent<Engine::HorizontalOrVerticalLayoutGroup>()
            : nullptr;
    if (layout) {
        Engine::RectOffset padding = layout->Padding();
        if (vertical) {
            // Along the axis the far padding is replaced, while across it the paddings add up: 10
            // on the container and 5 on the content give 15.
            padding.bottom = static_cast<float>(behaviour.myPadding);
            if (contentLayout) {
                padding.left += contentLayout->Padding().left;
                padding.right += contentLayout->Padding().right;
            }
        } else {
            padding.right = static_cast<float>(behaviour.myPadding);
            if (contentLayout) {
                padding.bottom += contentLayout->Padding().bottom;
                padding.top += contentLayout->Padding().top;
            }
        }
        layout->SetPadding(padding);
    }

    // 3: anchored to the viewport's bottom (vertical) or left (horizontal) edge
    auto* rect = Engine::RectTransform::Of(*copy);
    if (!rect) rect = copy->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    // Vertical: the full width along the bottom edge. Horizontal: the full height along the left
    // edge.
    rect->SetAnchorMax(vertical ? Engine::Vector2{1, 0} : Engine::Vector2{0, 1});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    // Later siblings draw on top, so the holder covers the rows; HideMe moves it to the front of
    // the order to put it beneath them.
    copy->SetAsLastSibling();

    holder.my = rect;
    holder.myLayout = layout;
    return holder;
}

PinnedParts FinishPinnedRow(const ScrollableWidgetListBehaviour& behaviour, Engine::GameObject& myItem,
                            Engine::RectTransform& my) {
    PinnedParts parts;
    // 4: its own alpha, and a draw order just above the background's own one
    parts.myCanvasGroup = myItem.GetComponent<Engine::CanvasGroup>();
    if (!parts.myCanvasGroup) parts.myCanvasGroup = myItem.AddComponent<Engine::CanvasGroup>();
    if (const auto* background = behaviour.myBackground.Get()) {
        const auto* backgroundCanvas = background->GetGameObject().GetComponent<Engine::Canvas>();
        // Only a background that sorts by its own order needs an answer: at order 5, the row gets
        // 6 in the same layer. Otherwise the hierarchy order decides.
        if (backgroundCanvas && backgroundCanvas->OverrideSorting()) {
            auto* canvas = myItem.GetComponent<Engine::Canvas>();
            if (!canvas) canvas = myItem.AddComponent<Engine::Canvas>();
            canvas->SetOverrideSorting(true);
            canvas->SetSortingLayerID(backgroundCanvas->SortingLayerID());
            canvas->SetSortingOrder(backgroundCanvas->SortingOrder() + 1);
        }
    }

    // 5: centred pivot, at rest, transparent
    parts.myItemTransform = Engine::RectTransform::Of(myItem);
    // UpdateMyView scales the row, and a centred pivot spreads the growth evenly: at scale 1.2, a
    // tenth of the size on each side.
    if (parts.myItemTransform) parts.myItemTransform->SetPivot({0.5F, 0.5F});
    myItem.GetTransform().localScale = Engine::Vector3::One();
    parts.myCanvasGroup->SetAlpha(0);
    // The holder stays active from here on; hiding works through alpha and sibling order.
    my.GetGameObject().SetActive(true);

    // 6: the shadow, first child of the holder, fully transparent
    if (const auto* shadow = behaviour.bottomShadow.Get()) {
        if (auto* copy = Engine::Object::Instantiate(*shadow, &my.GetGameObject())) {
            copy->GetGameObject().SetName("myShadow");
            // First in the holder, so the shadow draws behind the row.
            copy->GetGameObject().SetAsFirstSibling();
            Engine::Color color = copy->GetColor();
            // Only the copy is cleared. The original keeps its alpha, which UpdateMyView
            // multiplies by the current strength to colour this copy.
            color.a = 0;
            copy->SetColor(color);
            parts.myShadow = copy;
        }
    }
    return parts;
}

// Also logged when the behaviour lacks its scroll view, container or item, not just when the item
// has no widget.
void LogNoWidgetComponent() {
    Engine::Log::Error("[ScrollableWidgetList] [Constructor] there is no TWidget component in item");
}

}  // namespace Varko::Framework::Detail
