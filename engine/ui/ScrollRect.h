#pragma once
// Scroll view: a content rectangle moved within a viewport, with normalised positions.

#include "engine/Math.h"
#include "engine/ui/ComponentEvent.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Moves its content within its viewport (its own rectangle when no viewport is set).
///
/// Normalised positions run 0..1 along each axis: horizontally 0 shows the content's left edge,
/// vertically 0 shows its bottom and 1 its top. Content that fits into the view answers 0 or 1 by
/// which side it sticks out of. Setting a position moves the content at once; the position-changed
/// event runs at the late update of every frame in which the content or view moved or changed size
/// (as user scrolling would), with the normalised position. There is no pointer dragging here;
/// code and tests move the content. Clamped movement keeps the content within the view at the
/// late update. The content is expected to lie below the viewport.
class ScrollRect : public Component {
public:
    ENGINE_CLONEABLE(ScrollRect)

    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    [[nodiscard]] RectTransform* Content() const;
    void SetContent(RectTransform* content);
    /// The viewport, or null (the scroll view's own rectangle then serves).
    [[nodiscard]] RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    /// The viewport, else the own rectangle.
    [[nodiscard]] RectTransform* ViewRect() const;

    [[nodiscard]] bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool value) { m_horizontal = value; }
    [[nodiscard]] bool Vertical() const { return m_vertical; }
    void SetVertical(bool value) { m_vertical = value; }
    [[nodiscard]] MovementType GetMovementType() const { return m_movementType; }
    void SetMovementType(MovementType type) { m_movementType = type; }
    [[nodiscard]] bool Inertia() const { return m_inertia; }
    void SetInertia(bool value) { m_inertia = value; }
    [[nodiscard]] Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    /// Ends any movement (velocity 0).
    void StopMovement() { m_velocity = {}; }

    [[nodiscard]] Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    [[nodiscard]] float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    [[nodiscard]] float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    /// Listeners added in code (a copy starts without them).
    [[nodiscard]] ComponentEvent<Vector2>& OnValueChanged() { return m_onValueChanged; }

    /// The content's rectangle in the view's space, and the view's own rectangle.
    [[nodiscard]] Rect ContentBounds() const;
    [[nodiscard]] Rect ViewBounds() const;

    void OnCloned(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    [[nodiscard]] float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    void Clamp();
    void RememberState();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    bool m_inertia = true;
    Vector2 m_velocity{};
    ComponentEvent<Vector2> m_onValueChanged;
    Rect m_prevContent{};
    Rect m_prevView{};
};

}  // namespace Engine
