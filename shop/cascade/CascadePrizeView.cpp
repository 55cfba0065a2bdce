/*
 * Shows the prize of the cascade window, moving to a new one through a counter animation where
 * possible. SetPrize invalidates the state; OnUpdateState then either starts the counter or paints
 * directly, and the counter's stop event paints the prize at the end.
 */
#include "shop/cascade/CascadePrizeView.h"

#include "engine/animation/Animator.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusCounterView.h"

namespace Varko::CascadeOffers {

CascadePrizeView::CascadePrizeView(const CascadePrizeView& other)
    : StateComponent(other), itemOrBonusView(other.itemOrBonusView), counterView(other.counterView), animator(other.animator) {}

void CascadePrizeView::OnCloned(const Engine::CloneMap& map) {
    itemOrBonusView = map.Map(itemOrBonusView);
    counterView = map.Map(counterView);
    animator = map.Map(animator);
}

void CascadePrizeView::SetPrize(ItemOrBonusPtr value) {
    if (value == prize) return;
    prize = std::move(value);
    InvalidateState();
}

void CascadePrizeView::OnExpose() {
    StateComponent::OnExpose();
    if (auto* counter = counterView.Get()) {
        // Remembered so that OnDispose unsubscribes from this counter even if the field changes.
        subscribedCounter = counter;
        counter->SubscribeStop(this, [this](Framework::Inventory::ItemOrBonusCounterView&) { ShowPrize(); });
    }
}

void CascadePrizeView::OnDispose() {
    if (auto* counter = subscribedCounter.Get()) counter->UnsubscribeStop(this);
    subscribedCounter = nullptr;
    StateComponent::OnDispose();
}

void CascadePrizeView::OnUpdateState() {
    auto* counter = counterView.Get();
    // The order matters: SetTarget runs only with a counter and a prize, and IsPlaying is asked
    // after it. If any part fails, no stop event is awaited and the prize is painted at once.
    if (counter != nullptr && prize && counter->SetTarget(prize) && counter->IsPlaying()) {
        if (Engine::Animator* look = animator.Get()) look->SetTrigger("Bubble");
        return;
    }
    ShowPrize();
}

void CascadePrizeView::ShowPrize() {
    if (auto* view = itemOrBonusView.Get()) {
        view->SetItemOrBonus(prize);
        view->UpdateState();
    }
}

}  // namespace Varko::CascadeOffers
