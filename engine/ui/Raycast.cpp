/*
 * Works out which full-screen UI object, if any, would take a touch ahead of a given object.
 * CoveredBy walks down from every scene root collecting objects that both take touches and fill
 * the screen, then ranks each against the target by draw order. A draw order is the canvas's
 * sorting layer, then its sorting order, then the path of child indices from the scene root.
 * Nothing is kept between calls, so each query reflects the scene as it stands and costs a full
 * walk.
 */
#include "engine/ui/Raycast.h"

#include <algorithm>

#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

Canvas* NearestCanvas(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        Canvas* canvas = at->GetComponent<Canvas>();
        if (canvas && canvas->Enabled()) return canvas;
    }
    return nullptr;
}

// Yields -1 for an object missing from the list, which sorts before every real index.
int IndexIn(const std::vector<GameObject*>& siblings, const GameObject& object) {
    const auto it = std::find(siblings.begin(), siblings.end(), &object);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

bool Stretched(const RectTransform& rect) {
    const Vector2 min = rect.AnchorMin();
    const Vector2 max = rect.AnchorMax();
    const Vector2 size = rect.SizeDelta();
    const Vector2 offset = rect.AnchoredPosition();
    return min.x == 0 && min.y == 0 && max.x == 1 && max.y == 1 && size.x == 0 && size.y == 0 && offset.x == 0 &&
           offset.y == 0;
}

void CollectBlockers(GameObject& object, std::vector<GameObject*>& found) {
    // An inactive object ends the walk for its whole branch.
    if (!object.ActiveInHierarchy()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (Raycast::TakesTouches(*graphic) && Raycast::FillsScreen(object)) {
            found.push_back(&object);
            // One suitable graphic is enough; stopping here lists the object once however many it
            // has.
            break;
        }
    }
    for (GameObject* child : object.Children()) CollectBlockers(*child, found);
}

bool IsAncestorOf(const GameObject& ancestor, const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

}  // namespace

bool DrawOrder::Above(const DrawOrder& other) const {
    if (layer != other.layer) return layer > other.layer;
    if (order != other.order) return order > other.order;
    // Depth-first: a longer path that shares the shorter one's start is a descendant, drawn later.
    return std::lexicographical_compare(other.path.begin(), other.path.end(), path.begin(), path.end());
}

DrawOrder Raycast::OrderOf(const GameObject& object) {
    DrawOrder order;
    if (Canvas* canvas = NearestCanvas(object)) {
        // A nested canvas that does not override sorting draws with its root canvas.
        const Canvas* sorting = canvas->OverrideSorting() ? canvas : canvas->RootCanvas();
        order.layer = SortingLayer::GetLayerValueFromID(sorting->SortingLayerID());
        order.order = canvas->EffectiveSortingOrder();
    }
    std::vector<int> reversed;
    const GameObject* at = &object;
    // Indices are gathered leaf to root and turned round below: the third child of the first child
    // of the second root gives 2, 0, 1 here and the path 1, 0, 2.
    for (; at->Parent(); at = at->Parent()) reversed.push_back(IndexIn(at->Parent()->Children(), *at));
    reversed.push_back(IndexIn(SceneManager::RootObjects(), *at));
    order.path.assign(reversed.rbegin(), reversed.rend());
    return order;
}

bool Raycast::TakesTouches(const Graphic& graphic) {
    return graphic.RaycastTarget() && graphic.IsActiveAndEnabled() && CanvasGroup::AllowsRaycasts(graphic.GetGameObject());
}

bool Raycast::FillsScreen(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        // Tested before the rectangle, so a root canvas counts as full screen whatever its own
        // anchors say.
        if (const Canvas* canvas = at->GetComponent<Canvas>(); canvas && canvas->Enabled() && canvas->IsRootCanvas()) {
            return true;
        }
        const RectTransform* rect = RectTransform::Of(*at);
        if (!rect || !Stretched(*rect)) return false;
    }
    return false;
}

GameObject* Raycast::CoveredBy(const GameObject& object) {
    std::vector<GameObject*> blockers;
    for (GameObject* root : SceneManager::RootObjects()) CollectBlockers(*root, blockers);
    const DrawOrder mine = OrderOf(object);
    GameObject* top = nullptr;
    DrawOrder topOrder;
    for (GameObject* blocker : blockers) {
        // Draw order alone would not rule ancestors out: a nested canvas with its own lower
        // sorting order can put the object beneath its ancestor. The object itself is skipped here
        // too.
        if (IsAncestorOf(*blocker, object)) continue;
        DrawOrder order = OrderOf(*blocker);
        if (!order.Above(mine)) continue;
        if (top == nullptr || order.Above(topOrder)) {
            top = blocker;
            topOrder = std::move(order);
        }
    }
    return top;
}

}  // namespace Engine
