#pragma once
// Base of everything drawn in world space: its place in the drawing order.

#include <string>
#include <string_view>

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Drawing order of a renderer: a sorting layer (by id, or by name through the table) and an order
/// within it (higher draws later). Whether it draws is the component's enabled flag.
class Renderer : public Component {
public:
    [[nodiscard]] int SortingLayerID() const { return m_sortingLayerId; }
    void SetSortingLayerID(int id) { m_sortingLayerId = id; }
    [[nodiscard]] std::string SortingLayerName() const { return SortingLayer::IDToName(m_sortingLayerId); }
    /// An unknown name selects "Default" (id 0).
    void SetSortingLayerName(std::string_view name) { m_sortingLayerId = SortingLayer::NameToID(name); }
    [[nodiscard]] int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

private:
    int m_sortingLayerId = 0;
    int m_sortingOrder = 0;
};

/// The renderer of meshes: world-space texts and skeletons draw through one.
class MeshRenderer final : public Renderer {
public:
    ENGINE_CLONEABLE(MeshRenderer)
};

}  // namespace Engine
