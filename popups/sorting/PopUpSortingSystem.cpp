/*
 * Stacks open pop-ups by shifting the sorting orders in each new pop-up's tree past those already
 * used on the same sorting layer. Every update first retires closed pop-ups, then counts and
 * rebases new ones, with SystemState marking the entities already handled. Three vectors share one
 * index per layer: its id, the offset for the next pop-up, and the highest order seen during the
 * current rebase. Offsets only grow while a pop-up is open and return to zero when the count does.
 */
#include "popups/sorting/PopUpSortingSystem.h"

#include <algorithm>

#include "assets/views/sorting/SortingOrderReserve.h"
#include "popups/sorting/PopUpRoot.h"
#include "engine/ecs/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Varko::Core {

using SceneNode = Engine::Ref<Engine::GameObject>;

PopUpSortingSystem::PopUpSortingSystem() : Engine::SystemBase(Engine::SystemGroup::Simulation) {}

void PopUpSortingSystem::OnCreate() {
    // Layers are read once here, so a layer added later counts as unknown and its orders are left
    // unshifted.
    const auto& layers = Engine::SortingLayer::Layers();
    numSortingLayers = static_cast<int>(layers.size());
    sortingLayerId.clear();
    for (const auto& layer : layers) sortingLayerId.push_back(layer.id);
    sortingOrderOffset.assign(layers.size(), 0);
    // The value -1 means no order seen yet: adding 1 gives 0, which can never raise an offset.
    sortingOrderBuffer.assign(layers.size(), -1);
    numPopUps = 0;
    rebaseStack.clear();

    // SystemState without PopUpRoot marks a pop-up that was counted and has since lost its root;
    // the query below finds the reverse, a root not counted yet.
    closedPopUps = &GetEntityQuery(Engine::All<SystemState>{}, Engine::None<PopUpRoot>{});
    newPopUps = &GetEntityQuery(Engine::All<PopUpRoot, SceneNode>{}, Engine::None<SystemState>{});
}

void PopUpSortingSystem::OnUpdate(const Engine::WorldTime& time) {
    (void)time;
    Engine::World& world = GetWorld();

    // Copied to an array first, because removing SystemState changes what the query matches.
    // Closing runs before opening, so a pop-up that replaces the last one in the same update
    // starts again from offset 0.
    const std::vector<Engine::Entity> closed = closedPopUps->ToEntityArray();
    for (const Engine::Entity entity : closed) {
        world.RemoveComponent<SystemState>(entity);
        --numPopUps;
        // Closing one of several leaves the offsets alone, since the remaining pop-ups keep their
        // shifted orders. With the offset at 12 and one pop-up left, the next one still starts at
        // 12.
        if (numPopUps <= 0) {
            std::fill(sortingOrderOffset.begin(), sortingOrderOffset.end(), 0);
            std::fill(sortingOrderBuffer.begin(), sortingOrderBuffer.end(), -1);
        }
    }

    const std::vector<Engine::Entity> opened = newPopUps->ToEntityArray();
    for (const Engine::Entity entity : opened) {
        // Added even when the entity has no scene node, so it is counted once and not matched
        // again on the next update.
        world.AddComponent<SystemState>(entity);
        ++numPopUps;
        const SceneNode* node = world.GetComponentObjectOrNull<SceneNode>(entity);
        if (node != nullptr && node->Get() != nullptr) Rebase(*node->Get());
    }
}

int PopUpSortingSystem::LayerIndex(int layerId) const {
    for (int i = 0; i < numSortingLayers; ++i) {
        if (sortingLayerId[static_cast<std::size_t>(i)] == layerId) return i;
    }
    return -1;
}

int PopUpSortingSystem::SortingOrderOffset(int layerId) const {
    const int index = LayerIndex(layerId);
    return index < 0 ? 0 : sortingOrderOffset[static_cast<std::size_t>(index)];
}

// With offset 6, an order of 5 becomes 11 and the layer's buffer rises to at least 11. For an
// unknown layer it returns false and leaves the order untouched, so callers skip the setter.
bool PopUpSortingSystem::Shift(int layerId, int& sortingOrder) {
    const int index = LayerIndex(layerId);
    if (index < 0) return false;
    const auto at = static_cast<std::size_t>(index);
    // The offset stays fixed during a whole rebase, so parts of one pop-up on the same layer keep
    // their distances from each other.
    sortingOrder += sortingOrderOffset[at];
    sortingOrderBuffer[at] = std::max(sortingOrderBuffer[at], sortingOrder);
    return true;
}

void PopUpSortingSystem::Rebase(Engine::GameObject& root) {
    rebaseStack.push_back(&root);
    while (!rebaseStack.empty()) {
        Engine::GameObject* object = rebaseStack.back();
        rebaseStack.pop_back();

        if (auto* renderer = object->GetComponent<Engine::Renderer>()) {
            int order = renderer->SortingOrder();
            if (Shift(renderer->SortingLayerID(), order)) renderer->SetSortingOrder(order);
        }
        if (auto* canvas = object->GetComponent<Engine::Canvas>()) {
            int order = canvas->SortingOrder();
            if (Shift(canvas->SortingLayerID(), order)) canvas->SetSortingOrder(order);
        }
        if (auto* group = object->GetComponent<Engine::SortingGroup>()) {
            int order = group->SortingOrder();
            if (Shift(group->SortingLayerID(), order)) group->SetSortingOrder(order);
        }
        // The two ends of a mask's range may lie on different layers, so each is shifted by the
        // offset of its own layer. Without a custom range there is nothing to shift.
        if (auto* mask = object->GetComponent<Engine::SpriteMask>(); mask != nullptr && mask->IsCustomRangeActive()) {
            int front = mask->FrontSortingOrder();
            if (Shift(mask->FrontSortingLayerID(), front)) mask->SetFrontSortingOrder(front);
            int back = mask->BackSortingOrder();
            if (Shift(mask->BackSortingLayerID(), back)) mask->SetBackSortingOrder(back);
        }
        if (auto* reserve = object->GetComponent<Util::SortingOrderReserve>()) {
            int order = reserve->SortingOrder();
            if (Shift(reserve->SortingLayer(), order)) reserve->SetSortingOrder(order);
        }

        // Children last to first, so they are visited in their order (inactive ones included).
        const auto& children = object->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) rebaseStack.push_back(*it);
    }

    for (std::size_t l = 0; l < sortingOrderOffset.size(); ++l) {
        // If the first pop-up uses orders 0 to 5, the buffer holds 5 and the offset becomes 6; a
        // second one like it then occupies 6 to 11 and leaves 12. The max keeps the offset of
        // layers this pop-up did not touch.
        sortingOrderOffset[l] = std::max(sortingOrderOffset[l], sortingOrderBuffer[l] + 1);
        sortingOrderBuffer[l] = -1;
    }
}

}  // namespace Varko::Core
