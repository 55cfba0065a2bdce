/*
 * Turns a list of lots into lot views. A new list or enabling the view marks the state as stale,
 * and the update then returns the shown views to the pool and fills one view per lot, in list
 * order. All views of a pass share the same largest duration and factor, so their scales are
 * comparable. Purchase presses travel from the lot view through the catalog's own events to its
 * subscribers.
 */
#include "shop/contracts/ContractOfferCatalogView.h"

#include <algorithm>

#include "assets/views/sorting/DynamicSortingOrder.h"
#include "engine/scene/GameObject.h"
#include "shop/contracts/ContractOfferLotView.h"

namespace Varko::ContractOffers::View {

// The list, the views, the pool and the event subscribers are not copied, so a clone stays empty
// until it is given lots.
ContractOfferCatalogView::ContractOfferCatalogView(const ContractOfferCatalogView& other)
    : StateComponent(other),
      sampleLot(other.sampleLot),
      lotContainer(other.lotContainer),
      dynamicSortingOrder(other.dynamicSortingOrder) {}

void ContractOfferCatalogView::OnCloned(const Engine::CloneMap& map) {
    sampleLot = map.Map(sampleLot);
    lotContainer = map.Map(lotContainer);
    dynamicSortingOrder = map.Map(dynamicSortingOrder);
}

void ContractOfferCatalogView::SetContractLots(ContractLots value) {
    if (value == contractLots) return;
    contractLots = std::move(value);
    InvalidateState();
}

// Skips views that have been destroyed, so the result can be shorter than the list of lots.
std::vector<ContractOfferLotView*> ContractOfferCatalogView::LotViews() const {
    std::vector<ContractOfferLotView*> views;
    for (const auto& ref : lotViews) {
        if (auto* view = ref.Get()) views.push_back(view);
    }
    return views;
}

std::int32_t ContractOfferCatalogView::MaxDurationOf(const std::vector<ContractLot>& lots) {
    std::int32_t longest = 0;
    for (const ContractLot& lot : lots) longest = std::max(longest, lot.Days());
    // With a longest contract of 30 days, 30 / 0.55 is 54.5 and is cut to 54, so that bar fills 30
    // of 54, a little over 55 %.
    return lots.empty() ? 0 : static_cast<std::int32_t>(static_cast<double>(longest) / 0.55);
}

void ContractOfferCatalogView::OnEnable() {
    StateComponent::OnEnable();
    InvalidateState();
}

void ContractOfferCatalogView::OnDispose() {
    // Subscribers are dropped with the disposal and have to subscribe again if the view is exposed
    // later.
    BuyInAppLotEvent.Clear();
    BuyInGameLotEvent.Clear();
    StateComponent::OnDispose();
}

void ContractOfferCatalogView::OnUpdateState() { UpdateItems(); }

void ContractOfferCatalogView::UpdateItems() {
    // Runs before the checks, so a missing or empty list leaves the catalog empty instead of
    // showing the previous lots.
    FreeLotViews();
    if (!contractLots || contractLots->empty() || sampleLot.Get() == nullptr) return;
    const std::vector<ContractLot>& lots = *contractLots;
    const std::int32_t maxDuration = MaxDurationOf(lots);
    // Starts from the first lot, which exists after the check for an empty list, so the result is
    // a factor that occurs in the list.
    std::int32_t maxFactor = lots.front().Factor();
    for (const ContractLot& lot : lots) maxFactor = std::max(maxFactor, lot.Factor());
    for (std::size_t i = 0; i < lots.size(); ++i) {
        ContractOfferLotView* view = TakeLotView();
        if (view == nullptr) return;
        if (Util::DynamicSortingOrder* sorting = dynamicSortingOrder.Get()) sorting->RebaseSortingOrder(&view->GetGameObject());
        lotViews.emplace_back(view);
        // The pointer refers to one lot but shares ownership of the whole list, so the lot stays
        // valid in the view even after the catalog receives another list.
        view->SetContractLot(std::shared_ptr<const ContractLot>(contractLots, &lots[i]));
        view->SetMaxDuration(maxDuration);
        view->SetMaxFactor(maxFactor);
        view->SetIndex(static_cast<std::int32_t>(i));
        view->BuyInAppLotEvent.Subscribe(this, [this](ContractOfferLotView& lot) { BuyInAppLotEvent.Invoke(*this, lot); });
        view->BuyInGameLotEvent.Subscribe(this, [this](ContractOfferLotView& lot) { BuyInGameLotEvent.Invoke(*this, lot); });
        // Updates the view at once, after all of its values are set.
        view->UpdateState();
    }
}

ContractOfferLotView* ContractOfferCatalogView::TakeLotView() {
    Engine::GameObject* object = nullptr;
    while (object == nullptr && !lotViewPool.empty()) {
        object = lotViewPool.front().Get();
        lotViewPool.pop_front();
    }
    if (object != nullptr) {
        // FreeLotViews disposed this view before pooling it, so it has to be exposed again before
        // use.
        if (auto* pooled = object->GetComponent<ContractOfferLotView>()) pooled->Expose();
    } else {
        ContractOfferLotView* sample = sampleLot.Get();
        if (sample == nullptr) return nullptr;
        Engine::GameObject* parent = lotContainer.Get() != nullptr ? lotContainer.Get() : &GetGameObject();
        object = Engine::Object::Instantiate(sample->GetGameObject(), parent);
        if (object == nullptr) return nullptr;
        // A copy without the component could not be used or pooled, so it is destroyed; the null
        // result ends the rebuild with the views made so far.
        if (object->GetComponent<ContractOfferLotView>() == nullptr) {
            Engine::Object::Destroy(object);
            return nullptr;
        }
    }
    object->SetActive(true);
    return object->GetComponent<ContractOfferLotView>();
}

void ContractOfferCatalogView::FreeLotViews() {
    for (const auto& ref : lotViews) {
        ContractOfferLotView* view = ref.Get();
        if (view == nullptr) continue;
        // Both events are released here because UpdateItems subscribes again whenever the view is
        // taken from the pool.
        view->BuyInAppLotEvent.Unsubscribe(this);
        view->BuyInGameLotEvent.Unsubscribe(this);
        Engine::GameObject& object = view->GetGameObject();
        if (!object.ActiveSelf()) continue;
        object.SetActive(false);
        view->Dispose();
        lotViewPool.emplace_back(&object);
    }
    lotViews.clear();
}

}  // namespace Varko::ContractOffers::View
