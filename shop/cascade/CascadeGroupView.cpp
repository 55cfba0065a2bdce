/*
 * Draws a cascade chain as a column of pooled lot views and passes their clicks on. Setters only
 * store a value and invalidate the state; the work happens in `OnUpdateState`, which either moves
 * the steps' states or frees and rebuilds the column. Views run against the chain order: with
 * three follow-up lots, views 0, 1 and 2 show lots 2, 1 and 0, and view 3 shows the head.
 */
#include "shop/cascade/CascadeGroupView.h"

#include "engine/scene/GameObject.h"
#include "shop/cascade/CascadeGroup.h"
#include "shop/cascade/CascadeLot.h"
#include "shop/cascade/CascadeLotView.h"

namespace Varko::CascadeOffers {

// Only the base part and the sample are copied, so two columns do not share pooled objects;
// `OnCloned` then maps the sample.
CascadeGroupView::CascadeGroupView(const CascadeGroupView& other) : StateComponent(other), sampleLot(other.sampleLot) {}

void CascadeGroupView::OnCloned(const Engine::CloneMap& map) { sampleLot = map.Map(sampleLot); }

void CascadeGroupView::SetCascadeGroup(std::shared_ptr<CascadeGroup> value) {
    if (value == cascadeGroup) return;
    cascadeGroup = std::move(value);
    InvalidateState();
}

void CascadeGroupView::SetActiveLotIndex(int value) {
    if (value == activeLotIndex) return;
    activeLotIndex = value;
    InvalidateState();
}

void CascadeGroupView::SetPriceMode(Shop::ShopLotPriceMode value) {
    if (value == priceMode) return;
    priceMode = value;
    InvalidateState();
}

CascadeLotView* CascadeGroupView::GetCascadeLotView(int index) const {
    if (index < 0 || index >= CountLotViews()) return nullptr;
    return cascadeLotViews[static_cast<std::size_t>(index)].Get();
}

void CascadeGroupView::OnCascadeLotClick(CascadeLotView& lotView) { ClickEvent.Invoke(*this, lotView); }

// With active index 1, lot 0 is completed, lot 1 active and lot 2 inactive. The initial -1 leaves
// the whole chain inactive.
CascadeLotViewState CascadeGroupView::StateOf(int lotIndex) const {
    if (lotIndex < activeLotIndex) return CascadeLotViewState::Completed;
    if (lotIndex > activeLotIndex) return CascadeLotViewState::Inactive;
    return CascadeLotViewState::Active;
}

void CascadeGroupView::OnUpdateState() {
    const CascadeGroup* group = cascadeGroup.get();
    // The extra one is the head's view. A column that lacks it, or that skipped a null lot, does
    // not match here and is rebuilt.
    if (group != nullptr && CountLotViews() == group->Count() + 1) {
        // Same chain: only the steps' states move; the head keeps its look.
        for (int i = 0; i < group->Count(); ++i) {
            if (CascadeLotView* view = GetCascadeLotView(i)) {
                // Turns a view position back into a lot index: with three lots, view 0 stands for
                // lot 2.
                view->SetState(StateOf(group->Count() - 1 - i));
                view->UpdateState();
            }
        }
        return;
    }
    FreeLotViews();
    if (group == nullptr) return;
    // Runs from the last lot down, because views are appended in the order they are shown.
    for (int index = group->Count() - 1; index >= 0; --index) {
        const std::shared_ptr<CascadeLot>& lot = group->GetLotPtr(index);
        if (!lot) continue;
        CascadeLotView* view = TakeLotView();
        if (view == nullptr) return;
        // Steps show badges only if the head was bought at exactly factor 1.0; the head itself
        // shows none.
        view->SetBadgeVisibility(group->ShopLotFactor() == 1.0);
        view->SetCascadeLot(lot);
        view->SetState(StateOf(index));
        view->SetPriceMode(priceMode);
        Append(*view);
    }
    if (group->ShopLot()) {
        CascadeLotView* view = TakeLotView();
        if (view == nullptr) return;
        view->SetBadgeVisibility(false);
        view->SetState(CascadeLotViewState::Completed);
        view->SetPriceMode(priceMode);
        // The head is a plain catalogue lot, so it is wrapped here with its purchase factor.
        // `UpdatePrize` is not called on the wrapper, so it carries no prize.
        view->SetCascadeLot(std::make_shared<CascadeLot>(group->ShopLot(), group->ShopLotFactor()));
        Append(*view);
    }
}

void CascadeGroupView::Append(CascadeLotView& view) {
    // `this` is the key by which `FreeLotViews` unsubscribes again.
    view.ClickEvent.Subscribe(this, [this](CascadeLotView& clicked) { OnCascadeLotClick(clicked); });
    view.UpdateState();
    cascadeLotViews.emplace_back(&view);
}

// Reuses the view that has waited longest in the pool, or copies the sample under this object.
// References to objects gone meanwhile are skipped. Null means no sample, or a copy without a lot
// view.
CascadeLotView* CascadeGroupView::TakeLotView() {
    CascadeLotView* sample = sampleLot.Get();
    if (sample == nullptr) return nullptr;
    CascadeLotView* view = nullptr;
    while (view == nullptr && !pool.empty()) {
        Engine::GameObject* object = pool.front().Get();
        pool.pop_front();
        if (object == nullptr) continue;
        // A reused object still has its old place among the siblings; moving it to the end keeps
        // them in column order.
        object->SetAsLastSibling();
        view = object->GetComponent<CascadeLotView>();
        if (view == nullptr) {
            Engine::Object::Destroy(object);
            continue;
        }
        // Pairs with the `Dispose` in `FreeLotViews`. It precedes the caller's setters because
        // exposing turns the badges back on.
        view->Expose();
    }
    if (view == nullptr) {
        Engine::GameObject* object = Engine::Object::Instantiate(sample->GetGameObject(), &GetGameObject());
        view = object != nullptr ? object->GetComponent<CascadeLotView>() : nullptr;
        if (view == nullptr) return nullptr;
    }
    view->GetGameObject().SetActive(true);
    return view;
}

void CascadeGroupView::FreeLotViews() {
    for (const auto& ref : cascadeLotViews) {
        CascadeLotView* view = ref.Get();
        if (view == nullptr) continue;
        view->ClickEvent.Unsubscribe(this);
        view->Dispose();
        pool.emplace_back(&view->GetGameObject());
        view->GetGameObject().SetActive(false);
    }
    cascadeLotViews.clear();
}

}  // namespace Varko::CascadeOffers
