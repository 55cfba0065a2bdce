/*
 * Applies a layer or a drawing order to a whole object tree. A layer name is resolved once, before
 * any object is touched, and the number is then passed down child by child. Sorting instead
 * gathers the renderers of each kind and sets them alike.
 */
#include "engine/render/RenderLayers.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RichTextLabel.h"

namespace Engine {

bool RenderLayers::SetLayerRecursive(GameObject& root, std::string_view layerName) {
    const int layer = LayerMask::NameToLayer(layerName);
    if (layer < 0) return false;
    SetLayerRecursive(root, layer);
    return true;
}

void RenderLayers::SetLayerRecursive(GameObject& root, int layer) {
    root.SetLayer(layer);
    for (GameObject* child : root.Children()) SetLayerRecursive(*child, layer);
}

// Unlike the layer call, this does not refuse an unknown name: such renderers move to "Default". A
// mesh renderer without a world text keeps its order.
void RenderLayers::SetSortingLayerAndOrderRecursive(GameObject& root, std::string_view layer, int order) {
    const auto set = [&](Renderer& renderer) {
        renderer.SetSortingLayerName(layer);
        renderer.SetSortingOrder(order);
    };
    for (auto* renderer : root.GetComponentsInChildren<SpriteRenderer>(true)) set(*renderer);
    for (auto* renderer : root.GetComponentsInChildren<ParticleSystemRenderer>(true)) set(*renderer);
    // A world-space text draws through the mesh renderer of its object.
    for (auto* text : root.GetComponentsInChildren<WorldRichTextLabel>(true)) {
        if (MeshRenderer* renderer = text->GetRenderer()) set(*renderer);
    }
}

}  // namespace Engine
