#pragma once
// Base of the UI components that show something: a colour tint and raycast target flag.

#include "engine/Math.h"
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
};

}  // namespace Engine
