/*
 * Builds the object tree of a vertical list in code: scroll object, viewport, content and one
 * template row, nested in that order. The content carries the layout group and the size fitter, so
 * its height follows its children. The list behaviour goes on the scroll object last and is given
 * the row, the layout and the scroll view.
 */
#include "core/lists/ScrollListTemplate.h"

#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Varko::Framework {

namespace {
Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
    Engine::GameObject* child = Engine::GameObject::Create(name, &parent);
    child->AddComponent<Engine::RectTransform>();
    return *child;
}
}  // namespace

ScrollableWidgetListBehaviour& ScrollListTemplate::Vertical(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                                                            Engine::Vector2 rowSize, float spacing) {
    Engine::GameObject& scrollObject = Child(parent, name);
    scrollObject.GetComponent<Engine::RectTransform>()->SetSizeDelta(size);
    auto* scrollRect = scrollObject.AddComponent<Engine::ScrollRect>();
    scrollRect->SetVertical(true);
    scrollRect->SetHorizontal(false);
    Engine::GameObject& viewportObject = Child(scrollObject, "Viewport");
    auto* viewport = viewportObject.GetComponent<Engine::RectTransform>();
    // Anchored to all four corners, the viewport follows the size of the scroll object.
    viewport->SetAnchorMin({0, 0});
    viewport->SetAnchorMax({1, 1});
    viewport->SetPivot({0, 1});
    Engine::GameObject& contentObject = Child(viewportObject, "Content");
    auto* content = contentObject.GetComponent<Engine::RectTransform>();
    // Stretched across the viewport's width and hung from its top edge, so added rows lengthen the
    // content downwards.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    // At the viewport's top edge: the new object's place was read against its first anchors (the
    // viewport's middle), which left the content half a view above the top, scrolled past its
    // first rows.
    content->SetAnchoredPosition({0, 0});
    contentObject.AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    scrollRect->SetContent(content);
    scrollRect->SetViewport(viewport);
    auto* layout = contentObject.AddComponent<Engine::VerticalLayoutGroup>();
    // Row and spacer heights are set by the list itself; a layout that controlled them would
    // overwrite those values.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetSpacing(spacing);
    Engine::GameObject& row = Child(contentObject, "Row");
    row.GetComponent<Engine::RectTransform>()->SetSizeDelta(rowSize);
    auto* behaviour = scrollObject.AddComponent<ScrollableWidgetListBehaviour>();
    // ScrollableWidgetList needs these three references when it is constructed; without one of
    // them it logs an error and stays unbuilt.
    behaviour->item = &row;
    behaviour->itemContainer = layout;
    behaviour->scroll = scrollRect;
    return *behaviour;
}

Engine::GameObject& ScrollListTemplate::Row(ScrollableWidgetListBehaviour& list) { return *list.item.Get(); }

}  // namespace Varko::Framework
