#pragma once
// Draws every newly opened pop-up above the pop-ups already open.

#include <cstdint>
#include <vector>

#include "engine/ecs/Fwd.h"

namespace Engine {
class GameObject;
}

namespace Varko::Core {

/// When a pop-up root appears (an entity with `PopUpRoot` and its scene node, made by `PopUp`),
/// shifts the sorting orders of every renderer, canvas, sorting group, sprite mask with a custom
/// range and sorting-order reserve of its object tree, per sorting layer, to one above the
/// highest order that the earlier pop-ups use in that layer. The first pop-up keeps its authored
/// orders; when the last pop-up has gone, the shifts start again from 0.
///
/// A pop-up is registered (and shifted, once) on the first run after its entity appeared, and
/// unregistered on the first run after its entity was destroyed; one created and destroyed in
/// between is never seen. Content added to a pop-up later is not shifted. A part whose sorting
/// layer is not among the project's layers keeps its order.
///
/// Runs in the simulation group, only in frames in which a registration changes. Structural
/// changes are made after each query's entities were copied out. The walk reuses one stack and
/// the per-layer arrays, so a rebase allocates nothing once they have grown. Main thread only.
class PopUpSortingSystem final : public Engine::SystemBase {
public:
    /// The system's own marker of a registered pop-up; it outlives the entity's destruction so
    /// that the system sees the pop-up go.
    struct SystemState : Engine::SystemStateComponent {};

    PopUpSortingSystem();

    [[nodiscard]] int NumPopUps() const { return numPopUps; }
    /// The amount added to the orders of the next pop-up in that layer (0 for an unknown layer).
    [[nodiscard]] int SortingOrderOffset(int sortingLayerId) const;

protected:
    void OnCreate() override;
    void OnUpdate(const Engine::WorldTime& time) override;

private:
    void Rebase(Engine::GameObject& root);
    /// Shifts one order of a layer and records it; false when the layer is unknown.
    bool Shift(int sortingLayerId, int& sortingOrder);
    [[nodiscard]] int LayerIndex(int sortingLayerId) const;

    int numPopUps = 0;
    int numSortingLayers = 0;
    std::vector<int> sortingLayerId;
    std::vector<int> sortingOrderOffset;
    std::vector<int> sortingOrderBuffer;
    std::vector<Engine::GameObject*> rebaseStack;

    Engine::EntityQuery* closedPopUps = nullptr;
    Engine::EntityQuery* newPopUps = nullptr;
};

}  // namespace Varko::Core
