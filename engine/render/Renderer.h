#pragma once
// Base of everything drawn in world space: its place in the drawing order.

#include <map>
#include <memory>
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

class RenderTexture;

/// The renderer of meshes: world-space texts and skeletons draw through one. Its material's
/// named float parameters (a shader's inputs, such as "_Offset") and main texture are kept so a
/// test can read what the game set; a copy shares the texture.
class MeshRenderer final : public Renderer {
public:
    ENGINE_CLONEABLE(MeshRenderer)

    void SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }
    /// 0 for a parameter never set.
    [[nodiscard]] float GetFloat(std::string_view name) const {
        const auto found = m_floats.find(name);
        return found == m_floats.end() ? 0.0F : found->second;
    }
    [[nodiscard]] bool HasFloat(std::string_view name) const { return m_floats.find(name) != m_floats.end(); }
    [[nodiscard]] const std::shared_ptr<RenderTexture>& MainTexture() const { return m_mainTexture; }
    void SetMainTexture(std::shared_ptr<RenderTexture> texture) { m_mainTexture = std::move(texture); }

private:
    std::map<std::string, float, std::less<>> m_floats;
    std::shared_ptr<RenderTexture> m_mainTexture;
};

}  // namespace Engine
