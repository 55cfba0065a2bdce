/*
 * Maps rectangles and points between local spaces by walking the parent chain, and uses the
 * results to shift a scroll view's content. EnsureVisible moves it by the least offset through
 * SetContentAnchoredPosition, while SnapTo and the routine started by MoveTo write the position
 * themselves. The cached view and content boxes are both in the view rectangle's space and are
 * only as fresh as the last UpdateBounds, so code that compares them refreshes them first.
 */
#include "assets/input/ScrollRectAssistant.h"

#include <algorithm>
#include <limits>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Varko::Util::UI {
namespace {

// A zero scale cannot be inverted; the axis then maps to 0 instead of infinity or NaN.
float SafeDivide(float a, float b) { return b != 0 ? a / b : 0.0F; }

Engine::Vector3 WorldPosition(const Engine::GameObject& object) {
    return ScrollRectAssistant::LocalToWorld(object, Engine::Vector3::Zero());
}

Engine::Vector2 To2D(Engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

// Applies the object's own transform first, then each parent's. On one axis, point 10 under scale
// 2 at position 5 gives 25, and a parent with scale 0.5 at 100 turns that into 112.5.
Engine::Vector3 ScrollRectAssistant::LocalToWorld(const Engine::GameObject& object, Engine::Vector3 point) {
    Engine::Vector3 p = point;
    for (const Engine::GameObject* node = &object; node; node = node->Parent()) {
        const auto& t = node->GetTransform();
        p = {t.localPosition.x + t.localScale.x * p.x, t.localPosition.y + t.localScale.y * p.y,
             t.localPosition.z + t.localScale.z * p.z};
    }
    return p;
}

Engine::Vector3 ScrollRectAssistant::WorldToLocal(const Engine::GameObject& object, Engine::Vector3 point) {
    // Undo the chain from the root down to the object.
    std::vector<const Engine::GameObject*> chain;
    for (const Engine::GameObject* node = &object; node; node = node->Parent()) chain.push_back(node);
    Engine::Vector3 p = point;
    // The exact reverse order of LocalToWorld: 112.5 becomes (112.5 - 100) / 0.5 = 25 at the
    // parent, then (25 - 5) / 2 = 10 at the object.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const auto& t = (*it)->GetTransform();
        p = {SafeDivide(p.x - t.localPosition.x, t.localScale.x), SafeDivide(p.y - t.localPosition.y, t.localScale.y),
             SafeDivide(p.z - t.localPosition.z, t.localScale.z)};
    }
    return p;
}

Engine::RectTransform* ScrollRectAssistant::Content() const { return scrollRect ? scrollRect->Content() : nullptr; }

Engine::RectTransform* ScrollRectAssistant::ViewPort() const { return scrollRect ? scrollRect->ViewRect() : nullptr; }

void ScrollRectAssistant::OnEnable() {
    scrollRect = GetComponent<Engine::ScrollRect>();
    // Runs before UpdateBounds, which yields empty boxes while there is no view rectangle.
    if (!viewRect && scrollRect) viewRect = scrollRect->GetComponent<Engine::RectTransform>();
    UpdateBounds();
}

void ScrollRectAssistant::OnDisable() { StopAllRoutines(); }

// Takes each corner up to world space and down into the view's space, then boxes the results.
// Comparing all corners keeps min below max even when a negative scale mirrors the rectangle. A
// missing rectangle gives a zero box at the origin.
Bounds ScrollRectAssistant::GetViewBounds(const Engine::RectTransform* rect) {
    if (!rect || !viewRect) return {};
    const Engine::Rect r = rect->GetRect();
    mCorners[0] = {r.x, r.y, 0};
    mCorners[1] = {r.x, r.y + r.height, 0};
    mCorners[2] = {r.x + r.width, r.y + r.height, 0};
    mCorners[3] = {r.x + r.width, r.y, 0};
    constexpr float kMax = std::numeric_limits<float>::max();
    // Starts inverted, so the first corner replaces both limits.
    Engine::Vector3 min{kMax, kMax, kMax};
    Engine::Vector3 max{-kMax, -kMax, -kMax};
    for (const auto& corner : mCorners) {
        const Engine::Vector3 v = WorldToLocal(viewRect->GetGameObject(), LocalToWorld(rect->GetGameObject(), corner));
        min = {std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z)};
        max = {std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z)};
    }
    return Bounds{(min + max) * 0.5F, max - min};
}

Bounds ScrollRectAssistant::GetContentBounds() {
    auto* content = Content();
    return content ? GetViewBounds(content) : Bounds{};
}

void ScrollRectAssistant::UpdateBounds() {
    mViewBounds = GetViewBounds(viewRect.Get());
    mContentBounds = GetContentBounds();
}

Engine::Vector2 ScrollRectAssistant::GetViewPosition(Engine::Vector3 worldPoint) const {
    if (!viewRect) return {};
    return To2D(WorldToLocal(viewRect->GetGameObject(), worldPoint));
}

void ScrollRectAssistant::EnsureVisible(Engine::GameObject* target) {
    auto* content = Content();
    if (!content || !target) return;
    auto* targetRect = Engine::RectTransform::Of(*target);
    if (!targetRect) return;
    const Bounds t = GetViewBounds(targetRect);
    UpdateBounds();
    Engine::Vector2 offset{};
    const Engine::Vector3 tMin = t.Min();
    const Engine::Vector3 tMax = t.Max();
    const Engine::Vector3 vMin = mViewBounds.Min();
    const Engine::Vector3 vMax = mViewBounds.Max();
    // An axis is corrected only if the content is larger than the view there; otherwise its offset
    // stays 0.
    if (mContentBounds.size.x - mViewBounds.size.x > 0) {
        if (tMin.x < vMin.x) offset.x = vMin.x - tMin.x;
        // With a view from -50 to 50 and a target from 60 to 80, the offset is 50 - 80 = -30,
        // which brings the target's far edge onto the view's. If the target sticks out on both
        // sides, this later test wins and the upper edges are aligned.
        if (tMax.x > vMax.x) offset.x = vMax.x - tMax.x;
    }
    if (mContentBounds.size.y - mViewBounds.size.y > 0) {
        if (tMin.y < vMin.y) offset.y = vMin.y - tMin.y;
        if (tMax.y > vMax.y) offset.y = vMax.y - tMax.y;
    }
    const Engine::Vector2 current = content->AnchoredPosition();
    SetContentAnchoredPosition({current.x + offset.x, current.y + offset.y});
}

// Keeps the current coordinate on an axis the scroll view does not scroll. Being virtual, it lets
// a derived class adjust the moves of EnsureVisible, but SnapTo and MoveRoutine do not pass
// through it.
void ScrollRectAssistant::SetContentAnchoredPosition(Engine::Vector2 position) {
    if (!scrollRect) return;
    auto* content = Content();
    if (!content) return;
    const Engine::Vector2 current = content->AnchoredPosition();
    if (!scrollRect->Horizontal()) position.x = current.x;
    if (!scrollRect->Vertical()) position.y = current.y;
    // With nothing to move, the bounds are not recomputed either.
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRectAssistant::SnapTo(Engine::GameObject* target) {
    if (!target || !Engine::RectTransform::Of(*target)) return;
    // Has to come before the positions below are read from the transforms.
    Engine::RectTransform::SyncTree(target->Root());
    auto* content = Content();
    if (!content || !scrollRect) return;
    scrollRect->StopMovement();
    const auto& self = scrollRect->GetGameObject();
    const Engine::Vector2 contentPos = To2D(WorldToLocal(self, WorldPosition(content->GetGameObject())));
    const Engine::Vector2 targetPos = To2D(WorldToLocal(self, WorldPosition(*target)));
    // Content minus target is the shift that brings the target's origin to the scroll view's:
    // content at y 0 and target at y -300 give 300.
    content->SetAnchoredPosition({contentPos.x - targetPos.x, contentPos.y - targetPos.y});
}

void ScrollRectAssistant::MoveTo(Engine::GameObject* target, float ratioSpeed) {
    if (!target || !Engine::RectTransform::Of(*target)) return;
    Engine::RectTransform::SyncTree(target->Root());
    if (!Content() || !scrollRect) return;
    scrollRect->StopMovement();
    // Ends a running move first, so that two routines never write the content's position in turn.
    StopAllRoutines();
    moveRoutine = StartRoutine(MoveRoutine(Engine::Ref<Engine::GameObject>(target), ratioSpeed));
}

// Eases the content towards a goal computed once at the start, closing a fraction of the remaining
// gap in each frame. `ratioSpeed` has to be positive for the gap to shrink.
Engine::Routine ScrollRectAssistant::MoveRoutine(Engine::Ref<Engine::GameObject> target, float ratioSpeed) {
    auto* content = Content();
    auto* viewport = ViewPort();
    if (!content || !viewport || !target) co_return;
    const auto& viewObject = viewport->GetGameObject();
    const Engine::Vector2 contentPos = To2D(WorldToLocal(viewObject, WorldPosition(content->GetGameObject())));
    const Engine::Vector2 targetPos = To2D(WorldToLocal(viewObject, WorldPosition(*target)));
    Engine::Vector2 final{contentPos.x - targetPos.x, contentPos.y - targetPos.y};
    // Captures `final` by reference, so later calls measure to the clamped goal.
    auto distance2 = [&] {
        const Engine::Vector3 local = content->LocalPosition();
        const float dx = local.x - final.x;
        const float dy = local.y - final.y;
        return dx * dx + dy * dy;
    };
    float dist2 = distance2();
    // The limit is on the squared distance, so the loop ends within about 0.71 units of the goal.
    while (dist2 > 0.5F) {
        UpdateBounds();
        const float rangeX = mContentBounds.size.x - mViewBounds.size.x;
        const float rangeY = mContentBounds.size.y - mViewBounds.size.y;
        // An empty range has no reachable place: end here, leaving the content where it is.
        if (rangeX < 0 || rangeY < 0) co_return;
        // std::clamp needs a lower limit no greater than the upper one, which the check above
        // ensures. The goal is clamped in each pass because the bounds are read anew.
        final.x = std::clamp(final.x, 0.0F, rangeX);
        final.y = std::clamp(final.y, 0.0F, rangeY);
        // With speed 5 and a 0.02 s frame, k is 0.1 and a gap of 100 shrinks to 90. The cap at 1
        // stops a long frame from overshooting.
        const float k = std::min(1.0F, ratioSpeed * Engine::Time::DeltaTime());
        const Engine::Vector3 local = content->LocalPosition();
        content->SetLocalPosition({local.x + (final.x - local.x) * k, local.y + (final.y - local.y) * k, 0});
        dist2 = distance2();
        co_await Engine::NextFrame();
        // The target may disappear during the wait, so the reference is tested again after each
        // frame.
        if (!target) co_return;
    }
    // Covers the small remainder that the loop leaves.
    content->SetAnchoredPosition(final);
}

}  // namespace Varko::Util::UI
