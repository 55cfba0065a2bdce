#pragma once
// Base of the UI components that show something: a colour tint and raycast target flag.

#include <memory>

#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    [[nodiscard]] Color GetColor() const { return m_color; }
    virtual void SetColor(Color color) { m_color = color; }
    [[nodiscard]] bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }
    /// The material it draws with; copies of the graphic share it. Null draws with the default.
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    /// The colour's alpha times the alpha of the canvas groups above it.
    [[nodiscard]] float EffectiveAlpha() const;
    /// The nearest enabled canvas on the object or above it, or null.
    [[nodiscard]] Canvas* GetCanvas() const;
    [[nodiscard]] RectTransform* GetRectTransform() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Color m_color{1, 1, 1, 1};
    bool m_raycastTarget = true;
    std::shared_ptr<Material> m_material;
};

}  // namespace Engine
