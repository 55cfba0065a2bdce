/*
 * Keeps one child view per lot and rebuilds the whole set on redraw. OnUpdateState first returns
 * the shown views to the pool through RemoveAllViews, then asks TakeView for a view per lot, so
 * repeated redraws reuse objects before new ones are instantiated. lotViews holds what is on show
 * and lotViewPool the deactivated objects; both store refs, and the loops over them skip those
 * that have become null. A press on a view comes back through the handler keyed by this.
 */
#include "shop/windows/BaseLotsView.h"

#include "engine/scene/GameObject.h"
#include "shop/windows/BaseLotView.h"

namespace Varko::Shop {

BaseLotsView::BaseLotsView(const BaseLotsView& other)
    : StateComponent(other), lotTemplate(other.lotTemplate), lotContainer(other.lotContainer) {}

void BaseLotsView::OnCloned(const Engine::CloneMap& map) {
    lotTemplate = map.Map(lotTemplate);
    lotContainer = map.Map(lotContainer);
}

void BaseLotsView::SetLotsOrNull(LotList value) {
    // Compares the shared pointers, not the contents: an equal list in a new vector still causes a
    // redraw.
    if (value == lotsOrNull) return;
    lotsOrNull = std::move(value);
    InvalidateState();
}

std::vector<BaseLotView*> BaseLotsView::LotViews() const {
    std::vector<BaseLotView*> views;
    for (const auto& ref : lotViews) {
        if (BaseLotView* view = ref.Get()) views.push_back(view);
    }
    return views;
}

void BaseLotsView::OnEnable() {
    InvalidateState();
    StateComponent::OnEnable();
}

void BaseLotsView::OnDispose() {
    RemoveAllViews();
    StateComponent::OnDispose();
}

void BaseLotsView::RemoveAllViews() {
    for (const auto& ref : lotViews) {
        BaseLotView* view = ref.Get();
        if (view == nullptr) continue;
        // The handler goes before the view is pooled; a reused view would otherwise still carry it
        // when OnUpdateState subscribes again.
        view->BuyLotEvent.Unsubscribe(this);
        Engine::GameObject& object = view->GetGameObject();
        if (object.ActiveSelf()) {
            object.SetActive(false);
            view->Dispose();
            // Added at the back and taken from the front: starting from an empty pool, views A, B,
            // C are handed out again as A, B, C.
            lotViewPool.emplace_back(&object);
        }
    }
    lotViews.clear();
}

BaseLotView* BaseLotsView::TakeView() {
    while (!lotViewPool.empty()) {
        Engine::GameObject* object = lotViewPool.front().Get();
        lotViewPool.pop_front();
        // A pooled object that no longer exists is dropped, and the search goes on until the pool
        // is empty.
        if (object == nullptr) continue;
        BaseLotView* view = object->GetComponent<BaseLotView>();
        if (view == nullptr) continue;
        view->Expose();
        return view;
    }
    BaseLotView* sample = lotTemplate.Get();
    if (sample == nullptr) return nullptr;
    // Without a container the copies become children of this object.
    Engine::GameObject* parent = lotContainer.Get() != nullptr ? lotContainer.Get() : &GetGameObject();
    Engine::GameObject* copy = Engine::Object::Instantiate(sample->GetGameObject(), parent);
    BaseLotView* view = copy != nullptr ? copy->GetComponent<BaseLotView>() : nullptr;
    // A copy that lacks the component is destroyed so that it does not stay under the parent
    // unused.
    if (view == nullptr && copy != nullptr) Engine::Object::Destroy(copy);
    return view;
}

void BaseLotsView::OnUpdateState() {
    RemoveAllViews();
    if (!lotsOrNull || lotTemplate.Get() == nullptr) return;
    int index = 0;
    for (const Catalog::ShopLotPtr& lot : *lotsOrNull) {
        BaseLotView* view = TakeView();
        if (view == nullptr) break;
        view->GetGameObject().SetActive(true);
        view->Expose();
        lotViews.emplace_back(view);
        view->SetShop(shop);
        view->SetShopLot(lot);
        view->GetGameObject().SetName(lot ? lot->InternalId() : std::string());
        // Runs before UpdateState below, so what a subclass sets here is part of the first redraw.
        UpdateLot(*view, lot, index);
        view->BuyLotEvent.Subscribe(this, [this](BaseLotView& pressed) { OnBuyLot(pressed); });
        view->InvalidateState();
        view->UpdateState();
        ++index;
    }
}

void BaseLotsView::UpdateLot(BaseLotView&, const Catalog::ShopLotPtr&, int) {}

void BaseLotsView::OnBuyLot(BaseLotView& lotView) { BuyLotEvent.Invoke(*this, lotView); }

}  // namespace Varko::Shop
