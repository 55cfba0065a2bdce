#pragma once
// Render layers and sorting of whole object trees.

#include <string_view>

namespace Engine {

class GameObject;

/// Changes that apply to an object and every object below it (inactive ones included).
class RenderLayers final {
public:
    RenderLayers() = delete;

    /// Every object gets the layer of that name; false (and nothing changed) for a name the layer
    /// table does not know.
    static bool SetLayerRecursive(GameObject& root, std::string_view layerName);
    static void SetLayerRecursive(GameObject& root, int layer);
    /// Every sprite, particle and world-text renderer gets the sorting layer and order.
    static void SetSortingLayerAndOrderRecursive(GameObject& root, std::string_view layer, int order);
};

}  // namespace Engine
