#pragma once
// Brings a child of a scroll view into view: at once (least distance or snapped to the origin),
// or moved over several frames.

#include <array>

#include "engine/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Varko::Util::UI {

/// An axis-aligned box: centre and size.
struct Bounds {
    Engine::Vector3 center{};
    Engine::Vector3 size{};
    [[nodiscard]] Engine::Vector3 Min() const { return center - size * 0.5F; }
    [[nodiscard]] Engine::Vector3 Max() const { return center + size * 0.5F; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// Sits beside a scroll view. Box queries map rectangles into the view rectangle's local space;
/// the engine's transforms have position and scale only (no rotation), which is what the mapping
/// takes into account. At most one move routine runs at a time; a new `MoveTo` cancels the
/// previous one, and disabling the component stops it where the content is.
///
/// A move on an axis on which the content is smaller than the view has no valid place to go (its
/// clamp range is empty): such a move ends at once and leaves the content where it was, instead
/// of chasing an unreachable position for ever.
class ScrollRectAssistant : public Engine::Component {
public:
    ENGINE_CLONEABLE(ScrollRectAssistant)
    ScrollRectAssistant() = default;
    /// A copy keeps the scene data (the view rectangle) and runs no move.
    ScrollRectAssistant(const ScrollRectAssistant& other) : Component(other), viewRect(other.viewRect) {}
    void OnCloned(const Engine::CloneMap& map) override { viewRect = map.Map(viewRect); }

    /// The rectangle that counts as the view; set in the scene, else the scroll view's own.
    Engine::Ref<Engine::RectTransform> viewRect;

    [[nodiscard]] Engine::RectTransform* Content() const;
    [[nodiscard]] Engine::RectTransform* ViewPort() const;

    void EnsureVisible(Engine::GameObject* target);
    void SnapTo(Engine::GameObject* target);
    void MoveTo(Engine::GameObject* target, float ratioSpeed);
    virtual void SetContentAnchoredPosition(Engine::Vector2 position);

    void UpdateBounds();
    [[nodiscard]] Bounds GetViewBounds(const Engine::RectTransform* rect);
    [[nodiscard]] Bounds GetContentBounds();
    [[nodiscard]] Engine::Vector2 GetViewPosition(Engine::Vector3 worldPoint) const;
    [[nodiscard]] const Bounds& ContentBounds() const { return mContentBounds; }
    [[nodiscard]] const Bounds& ViewBounds() const { return mViewBounds; }
    [[nodiscard]] bool IsMoving() const { return moveRoutine.IsRunning(); }

    /// World position of a point given in `object`'s local space (position and scale only).
    [[nodiscard]] static Engine::Vector3 LocalToWorld(const Engine::GameObject& object, Engine::Vector3 point);
    /// Local position in `object`'s space of a world point.
    [[nodiscard]] static Engine::Vector3 WorldToLocal(const Engine::GameObject& object, Engine::Vector3 point);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine MoveRoutine(Engine::Ref<Engine::GameObject> target, float ratioSpeed);

    Engine::Ref<Engine::ScrollRect> scrollRect;
    Bounds mContentBounds;
    Bounds mViewBounds;
    std::array<Engine::Vector3, 4> mCorners{};
    Engine::RoutineHandle moveRoutine;
};

}  // namespace Varko::Util::UI
