/*
 * Shows the controller's contracts as badges. The added and changed events, and a full pass each
 * time the panel is enabled, lead to the same step: a live badge has its visibility set anew, and
 * a buyable contract without one gets a badge from the pool or a new copy of the sample. Hiding
 * only starts an animation; when the badge reports its end, the panel drops the map entry and
 * pools the object. References in the map and the pool may have gone null, so they are checked
 * before use.
 */
#include "shop/contracts/ContractOfferBadgePanel.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "shop/IShopViewContext.h"
#include "shop/contracts/ContractOfferBadgeView.h"
#include "shop/contracts/ContractOfferController.h"

namespace Varko::ContractOffers::View {

namespace {

// Dereferences the contract without a check, so callers must pass one that is not null.
bool Buyable(const ContractContent& contract) { return contract.CanBuy() && contract.IsValid(); }

}  // namespace

// Copies only the two scene references. The badge map, the pool and the subscription start empty,
// so a clone makes its own badges and subscribes for itself in OnExpose.
ContractOfferBadgePanel::ContractOfferBadgePanel(const ContractOfferBadgePanel& other)
    : StateComponent(other), container(other.container), sample(other.sample) {}

void ContractOfferBadgePanel::OnCloned(const Engine::CloneMap& map) {
    container = map.Map(container);
    sample = map.Map(sample);
}

ContractOfferController* ContractOfferBadgePanel::ContractController() const { return Shop::InstalledContractOffersOrNull(); }

std::vector<ContractPtr> ContractOfferBadgePanel::Contracts() const {
    ContractOfferController* controller = ContractController();
    return controller != nullptr ? controller->Contracts() : std::vector<ContractPtr>{};
}

ContractOfferBadgeView* ContractOfferBadgePanel::BadgeOrNull(const ContractPtr& contract) const {
    const auto found = badgeViews.find(contract.get());
    // Leaves an entry whose badge is gone in place, since this lookup is const; LiveBadgeOrForget
    // is the variant that removes it.
    return found != badgeViews.end() ? found->second.Get() : nullptr;
}

void ContractOfferBadgePanel::OnExpose() {
    StateComponent::OnExpose();
    // Kept so that OnDispose can compare it with the controller installed by then. Without a
    // controller no events arrive and Contracts answers an empty list.
    subscribed = ContractController();
    if (subscribed == nullptr) return;
    subscribed->ContractAddingEvent().Subscribe(this, [this](ContractOfferController&, const ContractPtr& contract) {
        OnAspectAdded(contract);
    });
    subscribed->ContractChangingEvent().Subscribe(this, [this](ContractOfferController&, const ContractPtr& contract) {
        OnAspectChanged(contract);
    });
    subscribed->ContractRemovingEvent().Subscribe(this, [this](ContractOfferController&, const ContractPtr& contract) {
        OnAspectRemoved(contract);
    });
}

void ContractOfferBadgePanel::OnDispose() {
    // Looked up again: a panel that outlives the game context must not reach its controller.
    if (subscribed != nullptr && subscribed == ContractController()) {
        subscribed->ContractAddingEvent().Unsubscribe(this);
        subscribed->ContractChangingEvent().Unsubscribe(this);
        subscribed->ContractRemovingEvent().Unsubscribe(this);
    }
    subscribed = nullptr;
    StateComponent::OnDispose();
}

void ContractOfferBadgePanel::OnEnable() {
    StateComponent::OnEnable();
    UpdateBadges();
}

ContractOfferBadgeView* ContractOfferBadgePanel::LiveBadgeOrForget(const ContractPtr& contract) {
    const auto found = badgeViews.find(contract.get());
    if (found == badgeViews.end()) return nullptr;
    if (ContractOfferBadgeView* badge = found->second.Get()) return badge;
    // A dead entry has to go: TryCreateBadgeView refuses a contract whose key is still in the map,
    // so the contract would otherwise get no badge again.
    badgeViews.erase(found);
    return nullptr;
}

void ContractOfferBadgePanel::UpdateBadges() {
    for (const ContractPtr& contract : Contracts()) {
        if (ContractOfferBadgeView* badge = LiveBadgeOrForget(contract)) {
            // No effect is requested in this pass, unlike in the added and changed handlers.
            badge->SetVisibility(Buyable(*contract));
            badge->InvalidateState();
        } else if (Buyable(*contract)) {
            TryCreateBadgeView(contract);
        }
    }
}

ContractOfferBadgeView* ContractOfferBadgePanel::TryCreateBadgeView(const ContractPtr& contract) {
    // One entry per contract is kept here. IsValid is not tested, because the callers have already
    // checked Buyable.
    if (!contract || badgeViews.contains(contract.get()) || !contract->CanBuy()) return nullptr;
    ContractOfferBadgeView& badge = TakeBadgeView();
    badge.SetContract(contract);
    badge.SetVisibility(true);
    badge.DisappearanceEvent.Subscribe(this, [this](ContractOfferBadgeView& gone) { WhenBadgeViewDisappeared(gone); });
    badgeViews[contract.get()] = &badge;
    return &badge;
}

void ContractOfferBadgePanel::OnAspectAdded(const ContractPtr& contract) {
    if (!Buyable(*contract)) return;
    if (ContractOfferBadgeView* badge = TryCreateBadgeView(contract)) {
        badge->SetEffect(true);
        badge->InvalidateState();
    }
}

void ContractOfferBadgePanel::OnAspectChanged(const ContractPtr& contract) {
    // A badge that is still playing its hide animation keeps its entry, so a contract that becomes
    // buyable in that time reuses it instead of getting a second one.
    ContractOfferBadgeView* badge = LiveBadgeOrForget(contract);
    if (badge != nullptr) {
        // Must be read before SetVisibility overwrites it. The effect is wanted only on the step
        // from hidden to shown: false to true gives true, while true to true and true to false
        // both give false.
        const bool wasVisible = badge->Visibility();
        badge->SetVisibility(Buyable(*contract));
        badge->SetEffect(badge->Visibility() && !wasVisible);
    } else if (Buyable(*contract)) {
        badge = TryCreateBadgeView(contract);
        if (badge != nullptr) badge->SetEffect(true);
    }
    if (badge != nullptr) badge->InvalidateState();
}

void ContractOfferBadgePanel::OnAspectRemoved(const ContractPtr& contract) {
    if (ContractOfferBadgeView* badge = LiveBadgeOrForget(contract)) {
        badge->SetVisibility(false);
        badge->InvalidateState();
    }
    // The key is a raw pointer, so the entry goes now, although the badge may still be animating.
    // The badge keeps its subscription and still reaches the pool through
    // WhenBadgeViewDisappeared.
    badgeViews.erase(contract.get());
}

void ContractOfferBadgePanel::WhenBadgeViewDisappeared(ContractOfferBadgeView& badge) {
    // TryCreateBadgeView subscribes again each time a badge is taken, so the subscription ends
    // with each use.
    badge.DisappearanceEvent.Unsubscribe(this);
    // The pooled badge may be handed to another contract: it leaves its contract's entry.
    std::erase_if(badgeViews, [&badge](const auto& entry) { return entry.second.Get() == &badge; });
    badge.GetGameObject().SetActive(false);
    pool.emplace_back(&badge.GetGameObject());
}

ContractOfferBadgeView& ContractOfferBadgePanel::TakeBadgeView() {
    Engine::GameObject* object = nullptr;
    // Objects destroyed while pooled read as null and are dropped. With a dead object followed by
    // a live one, the loop pops both and returns the second.
    while (object == nullptr && !pool.empty()) {
        object = pool.front().Get();
        pool.pop_front();
    }
    if (object == nullptr) {
        ContractOfferBadgeView* original = sample.Get();
        if (original == nullptr) throw std::logic_error("ContractOfferBadges. Sample object is null.");
        // Without a container the copies are placed under the panel's own object.
        Engine::GameObject* parent = container.Get() != nullptr ? container.Get() : &GetGameObject();
        object = Engine::Object::Instantiate(original->GetGameObject(), parent);
    }
    object->SetActive(true);
    auto* badge = object->GetComponent<ContractOfferBadgeView>();
    if (badge == nullptr) {
        throw std::logic_error(
            "ContractOfferBadges. Invalid badgeView object. Object don't have ContractOfferBadgeView component.");
    }
    return *badge;
}

}  // namespace Varko::ContractOffers::View
