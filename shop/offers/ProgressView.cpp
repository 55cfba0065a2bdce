/*
 * Hides the surplus points and arrows of a step row and moves the row to a chosen step. A new
 * count only sets a dirty flag, and the component's Update does the hiding later. Selecting works
 * on the point list directly and does not consult the count.
 */
#include "shop/offers/ProgressView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "shop/offers/ProgressPointView.h"

namespace Varko::Offers {

void ProgressView::OnCloned(const Engine::CloneMap& map) {
    for (auto& point : pointViews) point = map.Map(point);
    for (auto& arrow : arrowObjects) arrow = map.Map(arrow);
}

void ProgressView::SetPointCount(std::int32_t value) {
    if (value == pointCount) return;
    pointCount = value;
    invalidState = true;
}

void ProgressView::UpdateState() {
    if (!invalidState) return;
    invalidState = false;
    // The lists may differ in length. With 5 points, 4 arrows and a count of 3, the loop hides
    // points 3 and 4 and arrow 3.
    const auto last = static_cast<std::int32_t>(std::max(pointViews.size(), arrowObjects.size()));
    for (std::int32_t i = std::max(pointCount, 0); i < last; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at < pointViews.size()) {
            if (ProgressPointView* point = pointViews[at].Get()) point->GetGameObject().SetActive(false);
        }
        if (at < arrowObjects.size()) {
            if (Engine::GameObject* arrow = arrowObjects[at].Get()) arrow->SetActive(false);
        }
    }
}

Engine::Routine ProgressView::SelectAsync(std::int32_t pointIndex) {
    const auto count = static_cast<std::int32_t>(pointViews.size());
    if (count == 0 || pointIndex < 0 || pointIndex >= count) co_return;
    const auto point = [this](std::int32_t index) { return pointViews[static_cast<std::size_t>(index)].Get(); };
    if (pointIndex > 0) {
        // For index 3, points 1 and 0 get a forced fix without waiting, then point 2's fix is
        // awaited before point 3 is activated.
        for (std::int32_t i = pointIndex - 2; i >= 0; --i) {
            if (ProgressPointView* done = point(i)) done->Fix(true);
        }
        if (ProgressPointView* previous = point(pointIndex - 1)) co_await previous->FixAsync(false);
    }
    if (ProgressPointView* current = point(pointIndex)) co_await current->ActivateAsync(false);
}

}  // namespace Varko::Offers
