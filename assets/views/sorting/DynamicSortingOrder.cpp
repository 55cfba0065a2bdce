#include "assets/views/sorting/DynamicSortingOrder.h"

#include "assets/views/sorting/DynamicSortingOrderFlag.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Varko::Util {

namespace {
// Adds the offset and moves the element to the canvas's layer when it lies there or is forced.
template <typename T>
void Shift(T& element, int layer, int offset, bool forcing) {
    if (element.SortingLayerID() != layer && !forcing) return;
    element.SetSortingOrder(element.SortingOrder() + offset);
    element.SetSortingLayerID(layer);
}
}  // namespace

Engine::Canvas* DynamicSortingOrder::ParentCanvas() {
    if (!parentCanvas) parentCanvas = Engine::Ref<Engine::Canvas>(GetGameObject().GetComponentInParent<Engine::Canvas>());
    return parentCanvas.Get();
}

bool DynamicSortingOrder::CanRebase(Engine::GameObject* target) {
    return ParentCanvas() != nullptr && target != nullptr && target->GetComponent<DynamicSortingOrderFlag>() == nullptr;
}

void DynamicSortingOrder::RebaseToCanvasSortingOrder(Engine::GameObject* target, int offset) {
    if (!CanRebase(target)) return;
    RebaseSortingOrder(target, ParentCanvas()->SortingOrder() + offset);
}

void DynamicSortingOrder::RebaseSortingOrder(Engine::GameObject* target) {
    if (!CanRebase(target)) return;
    RebaseSortingOrder(target, ParentCanvas()->SortingOrder() - parentCanvasSortingOrder);
}

void DynamicSortingOrder::RebaseSortingOrder(Engine::GameObject* target, int offset) {
    Engine::Canvas* canvas = ParentCanvas();
    if (canvas == nullptr || target == nullptr) return;
    const Engine::GameObject* canvasNode = &canvas->GetGameObject();
    const int layer = canvas->SortingLayerID();
    stack.clear();
    stack.push_back(target);
    while (!stack.empty()) {
        Engine::GameObject* node = stack.back();
        stack.pop_back();
        if (node != canvasNode) {
            if (auto* renderer = node->GetComponent<Engine::Renderer>()) Shift(*renderer, layer, offset, forcingChangingLayer);
            if (auto* nodeCanvas = node->GetComponent<Engine::Canvas>()) Shift(*nodeCanvas, layer, offset, forcingChangingLayer);
            if (auto* group = node->GetComponent<Engine::SortingGroup>()) Shift(*group, layer, offset, forcingChangingLayer);
            auto* mask = node->GetComponent<Engine::SpriteMask>();
            if (mask != nullptr && mask->IsCustomRangeActive()) {
                if (mask->FrontSortingLayerID() == layer || forcingChangingLayer) {
                    mask->SetFrontSortingOrder(mask->FrontSortingOrder() + offset);
                    mask->SetSortingLayerID(layer);
                }
                if (mask->BackSortingLayerID() == layer || forcingChangingLayer) {
                    mask->SetBackSortingOrder(mask->BackSortingOrder() + offset);
                    mask->SetSortingLayerID(layer);
                }
            }
        }
        const auto& children = node->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    target->AddComponent<DynamicSortingOrderFlag>();
}

}  // namespace Varko::Util
