#pragma once
// Base of everything drawn in world space: its place in the drawing order.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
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
    /// The material shared with the renderers copied from this one; may be null.
    [[nodiscard]] const std::shared_ptr<Material>& SharedMaterial() const { return m_sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { m_sharedMaterial = std::move(material); }
    /// This renderer's own material: a copy of the shared one made on the first call.
    Material& MaterialInstance() {
        if (!m_ownMaterial) {
            m_ownMaterial = m_sharedMaterial ? std::make_shared<Material>(*m_sharedMaterial) : std::make_shared<Material>();
            m_sharedMaterial = m_ownMaterial;
        }
        return *m_ownMaterial;
    }
    /// Inputs of this renderer alone, over its material's (a property block).
    void GetPropertyBlock(Material& block) const { block = m_propertyBlock; }
    void SetPropertyBlock(const Material& block) { m_propertyBlock = block; }
    /// Sets one vector input of the property block in place: what reading the block, setting the
    /// input and writing the block back does, without copying the block twice.
    void SetPropertyBlockVector(std::string_view name, Vector4 value) { m_propertyBlock.SetVector(name, value); }
    /// The size of what it draws in world units (set by whoever lays it out).
    [[nodiscard]] Vector3 BoundsSize() const { return m_boundsSize; }
    void SetBoundsSize(Vector3 size) { m_boundsSize = size; }

protected:
    Renderer() = default;
    /// A copy shares the material, not the original's own instance.
    Renderer(const Renderer& other)
        : Component(other),
          m_sortingLayerId(other.m_sortingLayerId),
          m_sortingOrder(other.m_sortingOrder),
          m_sharedMaterial(other.m_sharedMaterial),
          m_propertyBlock(other.m_propertyBlock),
          m_boundsSize(other.m_boundsSize) {}

private:
    int m_sortingLayerId = 0;
    int m_sortingOrder = 0;
    std::shared_ptr<Material> m_sharedMaterial;
    std::shared_ptr<Material> m_ownMaterial;
    Material m_propertyBlock;
    Vector3 m_boundsSize{};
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
