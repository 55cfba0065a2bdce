#pragma once
// An invisible UI graphic that catches pointer events over its whole rectangle.

#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace Varko::Util {

/// Draws nothing; whether it is hit at all follows the engine's rules for UI graphics (enabled,
/// raycast target set, inside the rectangle).
class GraphicRaycastTarget : public Engine::Graphic {
public:
    ENGINE_CLONEABLE(GraphicRaycastTarget)

    /// Every point hits.
    [[nodiscard]] bool Raycast(Engine::Vector2 screenPoint) const {
        (void)screenPoint;
        return true;
    }
    /// The mesh it would draw: always empty.
    [[nodiscard]] int VertexCount() const { return 0; }
};

}  // namespace Varko::Util
