#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

namespace Varko::Util {

/// Shifts the sorting orders of a subtree made at run time inside a pop-up, so that it draws
/// relative to the canvas it now lives under (the nearest canvas of this component's object and
/// its ancestors).
///
/// The walk visits the subtree depth first, pre-order, skipping the parent canvas's own node (its
/// children are walked). On each node, the renderer, the canvas, the sorting group and a sprite
/// mask's custom range that lie on the parent canvas's layer (or on any layer when
/// `forcingChangingLayer` is set) get the offset added and move to that layer. The shift is
/// additive and unbounded; the public entry points mark the target so a subtree is shifted once.
/// The walk reuses one stack, so it neither recurses nor allocates per node.
class DynamicSortingOrder : public Engine::Component {
public:
    ENGINE_CLONEABLE(DynamicSortingOrder)

    /// The canvas order the subtree's orders were authored against.
    int parentCanvasSortingOrder = 0;
    /// Also shift (and move to the canvas's layer) elements on other layers.
    bool forcingChangingLayer = false;

    /// The nearest canvas, cached while it exists; null without one.
    [[nodiscard]] Engine::Canvas* ParentCanvas();

    /// Rebases the target's subtree by the parent canvas's current order + `offset`.
    void RebaseToCanvasSortingOrder(Engine::GameObject* target, int offset);
    /// Rebases the target's subtree by the parent canvas's current order − `parentCanvasSortingOrder`.
    void RebaseSortingOrder(Engine::GameObject* target);
    /// The walk itself, without the marker test; marks the target afterwards.
    void RebaseSortingOrder(Engine::GameObject* target, int offset);

private:
    [[nodiscard]] bool CanRebase(Engine::GameObject* target);

    Engine::Ref<Engine::Canvas> parentCanvas;
    std::vector<Engine::GameObject*> stack;
};

}  // namespace Varko::Util
