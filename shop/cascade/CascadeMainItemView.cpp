/*
 * Paints one item with its count and lets the number run from the previous amount to the actual
 * one. The item setters store a value and mark the view invalid; the repaint follows in
 * UpdateState, so several changes before it cost one repaint. Change switches the view to the
 * actual item and hands the counter its target, and ChangeAsync adds the wait for the counter.
 */
#include "shop/cascade/CascadeMainItemView.h"

#include "engine/scene/GameObject.h"
#include "widgets/counters/CounterView.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::CascadeOffers {

// Only the two view references are copied; items and flags keep their defaults, so a copy starts
// empty.
CascadeMainItemView::CascadeMainItemView(const CascadeMainItemView& other)
    : GameBehaviour(other), itemUnitView(other.itemUnitView), itemCounter(other.itemCounter) {}

void CascadeMainItemView::OnCloned(const Engine::CloneMap& map) {
    itemUnitView = map.Map(itemUnitView);
    itemCounter = map.Map(itemCounter);
}

void CascadeMainItemView::SetActualItem(std::optional<BrisenKovald::Server::ItemUnit> value) {
    if (value == actualItem) return;
    actualItem = std::move(value);
    invalidState = true;
}

void CascadeMainItemView::SetPrevItem(std::optional<BrisenKovald::Server::ItemUnit> value) {
    if (value == prevItem) return;
    prevItem = std::move(value);
    invalidState = true;
}

void CascadeMainItemView::UpdateState() {
    if (!invalidState) return;
    invalidState = false;
    // Until Change has run the previous item is painted. A missing item counts as type 0 and count
    // 0, which deactivates the item view's object and sets the counter to 0.
    const std::optional<BrisenKovald::Server::ItemUnit>& shown = actualState ? actualItem : prevItem;
    const std::int32_t type = shown ? shown->PackedType() : 0;
    const std::int64_t count = shown ? shown->Num() : 0;
    if (auto* view = itemUnitView.Get()) {
        view->GetGameObject().SetActive(type != 0);
        view->SetItemPackedType(type);
        view->SetItemCount(count);
        view->UpdateState();
    }
    if (auto* counter = itemCounter.Get()) counter->SetValue(count);
}

bool CascadeMainItemView::Change() {
    auto* counter = itemCounter.Get();
    if (counter == nullptr) return false;
    counter->SetTargetValue(actualItem ? actualItem->Num() : 0);
    actualState = true;
    return true;
}

// The counter reference is resolved again each frame, so the wait also ends when the counter
// disappears.
Engine::Routine CascadeMainItemView::ChangeAsync() {
    if (!Change()) co_return;
    while (itemCounter.Get() != nullptr && itemCounter->IsPlaying()) co_await Engine::NextFrame();
}

}  // namespace Varko::CascadeOffers
